// The system's decoding of the kinds of picture that are not GIF (photographs, screenshots).
#pragma once
#include <memory>
#include <string>

struct DeclaredPicture;   // image/picture_header.h

namespace fw {

// Whether the system reads a picture so declared to a smaller size a few rows at a time, so
// that its whole frame is never in memory.
bool ShrinksByRows(const DeclaredPicture& declared);

// One picture file as the system reads it: its first frame, upright, laid over black.
class SystemPicture {
public:
    SystemPicture();
    ~SystemPicture();
    SystemPicture(const SystemPicture&) = delete;
    SystemPicture& operator=(const SystemPicture&) = delete;

    // Opens the file (UTF-8 path) and reads its size; false when the system cannot read it.
    bool Open(const std::string& utf8Path);
    // The size as shown, orientation applied; valid after a successful Open.
    int Width() const;
    int Height() const;
    // Writes the picture scaled to width x height pixels (Width() x Height() for its own size) as
    // blue, green, red, rows top-first, into the caller's buffer; false when the data is damaged.
    // The decoder's own memory stays a few rows where the system can decode so (ShrinksByRows).
    bool ReadPixels(unsigned char* out, int width, int height);
    // Why Open or ReadPixels failed, in the system's own words; empty when it gives none.
    const std::string& Reason() const { return m_reason; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_reason;
};

}  // namespace fw
