// Pictures by name, whether loose files or frames of a sheet, and the animations made of them.
#pragma once

#include <string>
#include <vector>

#include "render/Texture.h"

namespace kestal {

/// A picture: a part of a texture, with the clear border that was trimmed off it.
struct Frame : Ref {
    Handle<Texture> texture;
    Rect source;   ///< in pixels, from the texture's top left
    Rect trimmed;  ///< in points, within `size`
    Size size;
};

struct Animation : Ref {
    std::vector<Handle<Frame>> frames;
    float frameDelay = 0;
};

namespace pictures {

/// Makes the frames of a property list known by their names, each on its page of the sheet. A list is read once.
void addFrames(const std::string& list);
/// Starts reading the list on a worker thread, for an `addFrames` to come, which takes what the worker read once it
/// is there and else reads the list itself.
void readFramesAhead(const std::string& list);
/// Whether `addFrames` would find the list read, or have to read it: false only while the worker reads it.
bool areFramesRead(const std::string& list);
/// Adds the list once a worker has read it, and keeps its sheet's pages with the graphics driver until `forgetAll`, for
/// scenes to come that show much of it at once: the driver's copy is made while the screen stands still.
void keepReady(const std::string& list);
/// The same for a picture of its own, such as a backdrop too large for its copy to be made in a frame.
void keepPictureReady(const std::string& file);

/// The frame of that name, or else the file, at two pixels to a point. Null, with a line in the log, when there is
/// neither. Its pixels start being decoded, for it is about to be drawn.
Frame* find(const std::string& name);
Texture* texture(const std::string& file);

/// Null when nothing was stored under the name.
Animation* cachedAnimation(const std::string& name);
void cacheAnimation(const std::string& name, Animation* animation);

/// Forgets all of the above, for when the files have been replaced. What is on show stays as it is.
void forgetAll();

}  // namespace pictures
}  // namespace kestal
