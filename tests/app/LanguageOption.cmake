# Runs PROGRAM with a --lang it cannot take, with no display in its
# environment: one line on standard error names the languages it has, and it
# exits with 1 before it looks for a display.
#   cmake -DPROGRAM=path -P LanguageOption.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Refusal.cmake)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
foreach(arguments IN ITEMS "--lang;fr" "--lang" "--lang=en_US" "--lang;en;--lang;ja")
  expect_refusal("${arguments}" MATCHING "^spirelo: --lang [^\n]+\n$" ${arguments})
endforeach()
