#include "Output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

FileOutputBuffer::FileOutputBuffer(int descriptor) : descriptor_(descriptor)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileOutputBuffer::~FileOutputBuffer() { Drain(); }

bool FileOutputBuffer::WriteAll(const char* text, std::size_t count)
{
    if (error_ != 0) return false;
    while (count > 0) {
        const ssize_t written = ::write(descriptor_, text, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        text += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FileOutputBuffer::Drain()
{
    const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FileOutputBuffer::xsputn(const char* text, std::streamsize count)
{
    // An empty view may have no data at all, which memcpy must not be given.
    if (count <= 0) return 0;
    if (count <= epptr() - pptr()) {
        std::memcpy(pptr(), text, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    if (!Drain()) return 0;
    if (static_cast<std::size_t>(count) >= buffer_.size())
        return WriteAll(text, static_cast<std::size_t>(count)) ? count : 0;
    std::memcpy(pptr(), text, static_cast<std::size_t>(count));
    pbump(static_cast<int>(count));
    return count;
}

int FileOutputBuffer::sync() { return Drain() ? 0 : -1; }

namespace {

int ErrorOf(const std::ostream& out)
{
    const auto* buffer = dynamic_cast<const FileOutputBuffer*>(out.rdbuf());
    return buffer ? buffer->Error() : 0;
}

}  // namespace

std::string WriteFailureReason(const std::ostream& out)
{
    const int error = ErrorOf(out);
    return error != 0 ? std::strerror(error) : "write error";
}

bool ReaderWentAway(const std::ostream& out) { return ErrorOf(out) == EPIPE; }
