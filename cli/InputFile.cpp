#include "InputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

FileInputBuffer::FileInputBuffer(const std::string& name)
{
    if (name == "-") {
        descriptor_ = 0;
    } else {
        descriptor_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0) error_ = errno;
        owned_ = descriptor_ >= 0;
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

FileInputBuffer::~FileInputBuffer()
{
    if (owned_) ::close(descriptor_);
}

FileInputBuffer::int_type FileInputBuffer::underflow()
{
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (error_ != 0) return traits_type::eof();
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) error_ = errno;
        if (count <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(*gptr());
    }
}

int ReadError(const std::streambuf& in)
{
    const auto* file = dynamic_cast<const FileInputBuffer*>(&in);
    return file ? file->Error() : 0;
}

bool CsvRecords::Next(std::vector<std::string>& cells)
{
    std::streambuf& in = in_;
    using traits = std::char_traits<char>;
    if (tooLong_) return false;
    if (!started_) {
        started_ = true;
        const char bom[] = "\xEF\xBB\xBF";
        int matched = 0;
        while (matched < 3 && in.sgetc() == traits::to_int_type(bom[matched])) {
            in.sbumpc();
            ++matched;
        }
    }
    for (;;) {
        cells.assign(1, std::string());
        recordLine_ = line_;
        bool quoted = false, any = false;
        std::size_t bytes = 0;
        for (;;) {
            const int c = in.sbumpc();
            if (c == traits::eof()) return any && ReadError(in_) == 0;
            if (++bytes > MaxRecordBytes) {
                tooLong_ = true;
                return false;
            }
            any = true;
            const char ch = traits::to_char_type(c);
            if (quoted) {
                if (ch == '"') {
                    if (in.sgetc() == '"') {
                        in.sbumpc();
                        ++bytes;
                        cells.back() += '"';
                    } else {
                        quoted = false;
                    }
                } else {
                    if (ch == '\n') ++line_;
                    cells.back() += ch;
                }
                continue;
            }
            if (ch == '"') {
                quoted = true;
            } else if (ch == ',') {
                cells.emplace_back();
            } else if (ch == '\r' && in.sgetc() == '\n') {
                continue;
            } else if (ch == '\n') {
                ++line_;
                break;
            } else {
                cells.back() += ch;
            }
        }
        if (cells.size() > 1 || !cells.front().empty()) return true;
    }
}
