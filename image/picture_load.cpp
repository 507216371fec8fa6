/*
 * Reads a picture into a pair of equal buffers, on the caller's thread or through a worker whose
 * job writes to a result shared with the PictureLoad. Take joins the two by waiting before it
 * moves the result out, so it gives the picture once.
 */
#include "image/picture_load.h"

#include "image/gif_reader.h"
#include "platform/memory.h"

#include <cstddef>
#include <cstring>

LoadedPicture LoadPicture(const std::string& path, ScreenSize screen)
{
    LoadedPicture picture;
    CGifReader reader;
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char[]> image(ReadPicture(reader, path, screen, &width, &height));
    if (!image) {
        picture.error = reader.m_strError;
        return picture;
    }
    // GIF rows come top-first; the buffers keep them bottom-up, as the bitmap is drawn.
    if (!reader.FlipRows(image.get(), static_cast<uint32_t>(width) * 3, height))
        return picture;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    picture.work.reset(fw::NewBuffer(size));
    if (!picture.work) {
        picture.error = "Uh";
        return picture;
    }
    std::memset(picture.work.get(), 0, size);
    // Handed over only now, so that a failure above leaves neither buffer in the result.
    picture.image = std::move(image);
    picture.width = width;
    picture.height = height;
    return picture;
}

// The monitor is measured here, on the caller's thread, as the job is made.
PictureLoad::PictureLoad(const std::string& path)
    : PictureLoad([path, screen = LargestMonitor()] { return LoadPicture(path, screen); })
{
}

PictureLoad::PictureLoad(std::function<LoadedPicture()> job)
    : m_result(std::make_shared<LoadedPicture>()),
      m_worker([result = m_result, job = std::move(job)] { *result = job(); })
{
}

LoadedPicture PictureLoad::Take()
{
    m_worker.Wait();
    return std::move(*m_result);
}
