// Reading and writing design files on disk (POSIX), bounded and without
// blocking: a named pipe or a device is refused before it is read.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Translation.h"
#include "WindingDesignFile.h"

namespace sheet {

namespace {

[[noreturn]] void RefuseWithReason(int error) { throw EDesignFileError(std::strerror(error)); }

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }
    // Closes it, with the reason of a close that fails (0 when it does not).
    int Close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor_;
};

std::string TooLarge()
{
    return i18n::Arg(i18n::translate("WindingDesignFile",
                                     "ファイルが大きすぎます (設計ファイルは %1 バイトまで)。"),
                     std::to_string(maxDesignFileSize));
}

}  // namespace

std::string ReadDesignFileText(const std::string& path)
{
    // Opened without waiting for a writer, so that a named pipe cannot hold the program.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) RefuseWithReason(errno);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) RefuseWithReason(errno);
    if (S_ISDIR(status.st_mode)) RefuseWithReason(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw EDesignFileError(
            std::string(i18n::translate("WindingDesignFile", "通常のファイルではありません。")));
    if (static_cast<unsigned long long>(status.st_size) > maxDesignFileSize)
        throw EDesignFileError(TooLarge());
    std::string text;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) RefuseWithReason(errno);
        if (count == 0) break;
        text.append(buffer, std::size_t(count));
        // A file that grows while it is read is held to the same bound.
        if (text.size() > maxDesignFileSize) throw EDesignFileError(TooLarge());
    }
    return text;
}

void WriteDesignFileText(const std::string& path, std::string_view text)
{
    // An existing file is replaced only where it could be written in place.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) RefuseWithReason(EISDIR);
        if (::access(path.c_str(), W_OK) != 0) RefuseWithReason(errno);
    }
    std::string temporary = path + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) RefuseWithReason(errno);
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        RefuseWithReason(error);
    };
    // The permissions a new file gets (mkstemp's are the owner's alone).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(file.Get(), 0666 & ~mask) != 0) fail(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(file.Get(), text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(errno);
        written += std::size_t(count);
    }
    if (::fsync(file.Get()) != 0) fail(errno);
    if (const int error = file.Close()) fail(error);
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
}

}  // namespace sheet
