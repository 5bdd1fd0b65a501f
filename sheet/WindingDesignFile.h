#pragma once
// The winding design file (.spirelo-coil): a JSON document with its format's
// name and version, the design's inputs in SI units, the unit lists chosen
// for display, and the calculated figures for reference (the columns of
// spirelo-calc's winding command). docs/design-file.md describes it. Reading
// is strict and bounded: a file of another format, of a newer version, larger
// than maxDesignFileSize, or with anything the format does not have is
// refused with a message that says why. Qt-free.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KaBase.h"
#include "WindingDesign.h"
#include "WindingSheet.h"

namespace sheet {

inline constexpr std::string_view designFormatName = "spirelo-coil";
inline constexpr int designFormatVersion = 1;
inline constexpr std::string_view designFileSuffix = ".spirelo-coil";
inline constexpr std::size_t maxDesignFileSize = 1 << 20;

// Why a design file cannot be read or written: the message (UTF-8, in the
// language in use) to show after the file's name.
class EDesignFileError : public kaexception {
public:
    using kaexception::kaexception;
};

// A figure of the results as the file holds it (none for JSON null).
struct StoredFigure {
    std::string name;
    std::optional<double> value;
};

struct DesignFile {
    WindingDesign design;
    std::vector<StoredFigure> results;  // in the file's order; empty when it has none
    std::vector<std::string> warnings;
};

// The file's text for a design and the answer calculated from it.
std::string DesignFileText(const WindingDesign& design, const WindingAnswer& answer);

// Reads a file's text; EDesignFileError when it is not a design file this
// program reads.
DesignFile ParseDesignFile(std::string_view text);

// The bytes of the file at a path: a regular file of at most
// maxDesignFileSize bytes. EDesignFileError with the system's reason.
std::string ReadDesignFileText(const std::string& path);

// Writes the text to the path through a file beside it that then takes its
// place, so that a write that fails leaves the file as it was.
// EDesignFileError with the system's reason.
void WriteDesignFileText(const std::string& path, std::string_view text);

}  // namespace sheet
