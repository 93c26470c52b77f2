#pragma once

#include "model/VHImageList.h"
#include "model/VHPicture.h"
#include "model/VHRect.h"

#include <optional>
#include <string>

// A picture named by a folder and a file name, looked for on disk only when it is first
// needed: the picture of a data card, a unit or a roster. It knows where it goes when drawn
// into a rectangle (scaled, aspect kept, aligned horizontally); the application draws it.
// Copies never share the loaded picture: a copy finds its file again when it needs it.
class VHImage {
public:
    VHImage() = default;
    VHImage(const VHImage& other);
    VHImage& operator=(const VHImage& other);
    // A move hands the loaded picture over; what is moved from keeps none. Moves never throw, so
    // the records holding a picture (data cards, units, rosters) move rather than copy when a
    // vector of them grows.
    VHImage(VHImage&& other) noexcept;
    VHImage& operator=(VHImage&& other) noexcept;

    const std::string& GetFileName() const { return fileName; }
    // A different name drops the loaded picture so the next use finds the new file.
    void SetFileName(const std::string& name);
    const std::string& GetFolder() const { return folder; }
    // The folder ends with a separator. A picture already loaded stays loaded.
    void SetFolder(const std::string& newFolder);
    int GetAlignment() const { return alignment; }
    // 0 right, 1 left, any other value centred.
    void SetAlignment(int newAlignment);
    bool GetKeepAspect() const { return keepAspect; }
    void SetKeepAspect(bool keep) { keepAspect = keep; }
    // The folder followed directly by the file name.
    std::string GetPath() const { return folder + fileName; }

    // Stores the name and loads folder + name when that file exists; a missing file leaves
    // nothing loaded. True when a picture is loaded afterwards.
    bool LoadFromFile(const std::string& name);
    // The loaded picture, loading it first when needed; null when the file does not exist.
    const VHPicture* GetPicture();
    bool IsLoaded() const { return picture.has_value(); }

    // Where the picture goes when drawn into the rectangle at left, top with the given width
    // and height, loading it first when needed; nullopt when there is no picture to draw.
    std::optional<VHRect> Placement(int left, int top, int width, int height);
    // The placement arithmetic for a picture of pictureWidth by pictureHeight pixels.
    static VHRect PlacePicture(int pictureWidth, int pictureHeight, int left, int top, int width, int height,
                               bool keepAspect, int alignment);

    // Adds an entry showing this picture in the list's size, at the end for a negative index
    // or one past the end, else before the entry at the index. Nothing without a list.
    void AddToImageList(VHImageList* imageList, int index);

private:
    std::string folder;
    std::string fileName;
    std::optional<VHPicture> picture;
    bool keepAspect = true;
    int alignment = 2;
};
