# Builds the UTF-8 locale NAME (de_DE, ja_JP) with localedef into DIRECTORY,
# where the locale tests find it through LOCPATH; fails when localedef (Debian's
# locales) cannot build it.
#   cmake -DNAME=de_DE -DDIRECTORY=path -P BuildLocale.cmake
file(MAKE_DIRECTORY ${DIRECTORY})
# localedef may warn and exit with 1 where the locale is built all the same.
execute_process(
  COMMAND localedef -i ${NAME} -f UTF-8 ${DIRECTORY}/${NAME}.UTF-8
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT EXISTS ${DIRECTORY}/${NAME}.UTF-8/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not build ${NAME}.UTF-8 in ${DIRECTORY}:\n${output}")
endif()
