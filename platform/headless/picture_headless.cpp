// A stand-in for the system's decoder: binary PPM (P6, one byte a channel), so that the native
// tests can take the path of the pictures that are not GIF.
#include "picture.h"

#include "file.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

namespace fw {

struct SystemPicture::Impl {
    std::FILE* file = nullptr;
    int width = 0;
    int height = 0;
    int maxValue = 0;

    ~Impl()
    {
        if (file) std::fclose(file);
    }

    // One decimal number of the header after blanks and comments; -1 when there is none.
    int ReadNumber()
    {
        int c = std::fgetc(file);
        while (c == '#' || std::isspace(c)) {
            if (c == '#')
                while (c != '\n' && c != EOF) c = std::fgetc(file);
            c = std::fgetc(file);
        }
        if (!std::isdigit(c)) return -1;
        long long value = 0;
        while (std::isdigit(c)) {
            value = value * 10 + (c - '0');
            if (value > INT_MAX) return -1;
            c = std::fgetc(file);
        }
        // One blank ends the number; after the last one the pixels begin at once.
        return std::isspace(c) ? static_cast<int>(value) : -1;
    }
};

SystemPicture::SystemPicture() : m_impl(new Impl) {}
SystemPicture::~SystemPicture() = default;

bool SystemPicture::Open(const std::string& utf8Path)
{
    m_impl.reset(new Impl);
    m_impl->file = OpenFileForRead(utf8Path);
    if (!m_impl->file) return false;
    if (std::fgetc(m_impl->file) != 'P' || std::fgetc(m_impl->file) != '6') return false;
    m_impl->width = m_impl->ReadNumber();
    m_impl->height = m_impl->ReadNumber();
    m_impl->maxValue = m_impl->ReadNumber();
    return m_impl->width > 0 && m_impl->height > 0 && m_impl->maxValue > 0 &&
           m_impl->maxValue <= 255;
}

int SystemPicture::Width() const { return m_impl->width; }
int SystemPicture::Height() const { return m_impl->height; }

bool SystemPicture::ReadPixels(unsigned char* out)
{
    const size_t rowBytes = size_t(m_impl->width) * 3;
    std::vector<unsigned char> row(rowBytes);
    const int maxValue = m_impl->maxValue;
    for (int y = 0; y < m_impl->height; ++y) {
        if (std::fread(row.data(), 1, rowBytes, m_impl->file) != rowBytes) return false;
        for (size_t i = 0; i < rowBytes; i += 3) {
            // The file says red, green, blue; the buffers want blue, green, red.
            for (int c = 0; c < 3; ++c) {
                const int v = row[i + 2 - c] > maxValue ? maxValue : row[i + 2 - c];
                *out++ = static_cast<unsigned char>((v * 255 + maxValue / 2) / maxValue);
            }
        }
    }
    return true;
}

}  // namespace fw
