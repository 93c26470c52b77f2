#include "model/VHImage.h"

#include "model/VHNumbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

int TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The rectangle at left, top with the given width and height; the far edges stay inside
// the int range however large the rectangle.
VHRect MakeRect(int left, int top, int width, int height)
{
    return VHRect{left, top, ClampToInt(static_cast<long long>(left) + width),
                  ClampToInt(static_cast<long long>(top) + height)};
}

} // namespace

VHImage::VHImage(const VHImage& other)
    : folder(other.folder), fileName(other.fileName), keepAspect(other.keepAspect), alignment(other.alignment)
{}

VHImage& VHImage::operator=(const VHImage& other)
{
    if (this == &other)
        return *this;
    picture.reset();
    folder = other.folder;
    fileName = other.fileName;
    keepAspect = other.keepAspect;
    alignment = other.alignment;
    return *this;
}

VHImage::VHImage(VHImage&& other) noexcept
    : folder(std::move(other.folder)), fileName(std::move(other.fileName)), picture(std::move(other.picture)),
      keepAspect(other.keepAspect), alignment(other.alignment)
{
    other.picture.reset();
}

VHImage& VHImage::operator=(VHImage&& other) noexcept
{
    if (this == &other)
        return *this;
    folder = std::move(other.folder);
    fileName = std::move(other.fileName);
    picture = std::move(other.picture);
    other.picture.reset();
    keepAspect = other.keepAspect;
    alignment = other.alignment;
    return *this;
}

void VHImage::SetFileName(const std::string& name)
{
    if (name == fileName)
        return;
    fileName = name;
    picture.reset();
}

void VHImage::SetFolder(const std::string& newFolder)
{
    folder = newFolder;
}

void VHImage::SetAlignment(int newAlignment)
{
    alignment = newAlignment;
}

bool VHImage::LoadFromFile(const std::string& name)
{
    fileName = name;
    picture = VHPicture::FromFile(GetPath());
    return picture.has_value();
}

const VHPicture* VHImage::GetPicture()
{
    if (!picture)
        LoadFromFile(fileName);
    return picture ? &*picture : nullptr;
}

std::optional<VHRect> VHImage::Placement(int left, int top, int width, int height)
{
    const VHPicture* loaded = GetPicture();
    if (!loaded)
        return std::nullopt;
    return PlacePicture(loaded->width, loaded->height, left, top, width, height, keepAspect, alignment);
}

VHRect VHImage::PlacePicture(int pictureWidth, int pictureHeight, int left, int top, int width, int height,
                             bool keepAspect, int alignment)
{
    // A picture without pixels takes no room; this also keeps its aspect ratio from
    // dividing by zero.
    if (pictureWidth < 1 || pictureHeight < 1)
        return MakeRect(left, top, 0, 0);
    // No room to scale into: the picture goes there at its natural size.
    if (width < 1 || height < 1)
        return MakeRect(left, top, pictureWidth, pictureHeight);
    if (!keepAspect)
        return MakeRect(left, top, width, height);
    // Only the picture's own orientation decides which side fits: a landscape picture takes
    // the full width and stays at the top, a portrait or square one the full height and is
    // aligned horizontally, even where the other side then overruns the rectangle.
    const double ratio = static_cast<double>(pictureWidth) / pictureHeight;
    if (ratio > 1)
        return MakeRect(left, top, width, TruncateToInt(width / ratio));
    const int scaledWidth = TruncateToInt(height * ratio);
    const long long spare = static_cast<long long>(width) - scaledWidth;
    long long x = left;
    if (alignment == 0)
        x += spare;
    else if (alignment != 1)
        x += spare / 2;
    return MakeRect(ClampToInt(x), top, scaledWidth, height);
}

void VHImage::AddToImageList(VHImageList* imageList, int index)
{
    if (!imageList)
        return;
    VHImageList::Entry entry;
    if (const std::optional<VHRect> placement = Placement(0, 0, imageList->width, imageList->height)) {
        entry.path = picture->path;
        entry.hasPicture = true;
        entry.placement = *placement;
    }
    auto& entries = imageList->entries;
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        entries.push_back(entry);
    else
        entries.insert(entries.begin() + index, entry);
}
