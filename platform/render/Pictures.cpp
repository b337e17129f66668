/*
 * Finds pictures by name and remembers them, and reads frame lists from property lists, either
 * ahead on a worker or on the spot. What was read ahead waits in the cache until `addFrames` takes
 * it, opens its pages and registers its frames; `keepReady` goes the same way and then has the
 * picture store keep the pages. `find` looks among those frames first and then for a loose file.
 * The cache has no lock: the job given to the worker touches only its own copy of the path, and
 * the result enters the cache in the callback.
 */
#include "render/Pictures.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>

#include "base/Log.h"
#include "base/Workers.h"
#include "render/PictureStore.h"
#include "storage/Files.h"

namespace kestal::pictures {
namespace {

// A loose file of 200 by 100 pixels is therefore a picture of 100 by 50 points.
constexpr float loosePixelsPerPoint = 2;

/// A frame list as read from its file, which any thread can do.
struct FrameList {
    // Two units meet here: `source` stays in pixels of the page, while `trimmed` and `size` are
    // already divided by the list's density.
    struct Place {
        std::string name;
        std::string texture;  ///< the page that it lies on, when not the first
        Rect source;
        Rect trimmed;
        Size size;
    };
    std::string texture;
    std::vector<Place> frames;
};

struct Cache {
    std::unordered_map<std::string, Handle<Texture>> textures;
    std::unordered_map<std::string, Handle<Frame>> frames;
    std::unordered_map<std::string, Handle<Animation>> animations;
    std::unordered_map<std::string, std::vector<Handle<Texture>>> lists;  ///< those added, with their sheets' pages
    struct ReadAhead {
        std::string name;
        bool kept = false;
        bool done = false;
        std::optional<FrameList> list;  ///< none when the file is absent or broken
        std::uint64_t job = 0;          ///< the reading, cancelled when its entry goes before it is done
    };
    /// Read ahead on the worker, by the path that they were read from.
    std::unordered_map<std::string, ReadAhead> readAhead;
};

Cache& cache() {
    // Never destroyed, so no handle in it is released while the program's other statics are being
    // torn down.
    static auto& instance = *new Cache;
    return instance;
}

/// The value that follows `key` in a dictionary of a property list.
pugi::xml_node entry(pugi::xml_node dictionary, std::string_view key) {
    // Keys and values are siblings that take turns, so a value is the node after its key. A key
    // that is not there gives an empty node, whose text reads as "" or 0 and in which further
    // lookups find nothing; callers chain calls without checking.
    for (const auto name : dictionary.children("key")) {
        if (name.text().get() == key) return name.next_sibling();
    }
    return {};
}

FrameList::Place placeOnSheet(const char* name, pugi::xml_node description, float density) {
    const auto pixels = [&](const char* key) { return static_cast<float>(entry(description, key).text().as_int()); };
    const Size size{pixels("sourceWidth") / density, pixels("sourceHeight") / density};
    return {name,
            entry(description, "texture").text().get(),
            {{pixels("x"), pixels("y")}, {pixels("width"), pixels("height")}},
            {{pixels("left") / density, size.height - (pixels("top") + pixels("height")) / density},
             {pixels("width") / density, pixels("height") / density}},
            size};
}

/// None when the file is absent or broken.
std::optional<FrameList> readList(const std::string& path) {
    const auto content = path.empty() ? std::nullopt : files::readPath(path);
    if (!content) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_buffer(content->data(), content->size())) return std::nullopt;
    const auto root = document.child("plist").child("dict"), metadata = entry(root, "metadata");
    const float density = entry(metadata, "density").text().as_float();
    FrameList list{entry(metadata, "texture").text().get(), {}};
    // A missing density reads as 0 and is turned away here, before `placeOnSheet` divides by it.
    if (density <= 0 || list.texture.empty()) return std::nullopt;
    for (const auto name : entry(root, "frames").children("key")) {
        list.frames.push_back(placeOnSheet(name.text().get(), name.next_sibling(), density));
    }
    return list;
}

/// Reads one list after another, for they are read ahead of scenes that need them all.
workers::Lane& listReader() {
    static auto& lane = *new workers::Lane(1);
    return lane;
}

// Only a reading that is still to deliver has a job to cancel.
void forget(const Cache::ReadAhead& waiting) {
    if (!waiting.done) listReader().cancel(waiting.job);
}

}  // namespace

void readFramesAhead(const std::string& list) {
    const std::string path = files::find(list);
    // Added lists are known by name, but those read ahead by path, so two names that lead to the
    // same file share one reading.
    if (cache().lists.contains(list) || path.empty() || cache().readAhead.contains(path)) return;
    auto& reading = cache().readAhead[path];
    reading.name = list;
    reading.job = listReader().run([path] { return readList(path); },
                                   [path](std::optional<FrameList> read) {
                                       // Forgetting the list cancels its reading, so it is still awaited.
                                       auto& waiting = cache().readAhead.at(path);
                                       // Set before `keepReady` is called, which would otherwise
                                       // take the list for unread, mark it as kept once more and
                                       // return. It is set for a broken file too, so that
                                       // `areFramesRead` does not stay false.
                                       waiting.done = true;
                                       waiting.list = std::move(read);
                                       // Adding the list lets go of what was read ahead, its name included.
                                       if (waiting.kept) keepReady(std::string(waiting.name));
                                   });
}

bool areFramesRead(const std::string& list) {
    if (cache().lists.contains(list)) return true;
    const auto waiting = cache().readAhead.find(files::find(list));
    return waiting == cache().readAhead.end() || waiting->second.done;
}

void addFrames(const std::string& list) {
    if (cache().lists.contains(list)) return;
    const std::string path = files::find(list);
    std::optional<FrameList> read;
    // `extract` takes the entry out whether or not it is done, so a list is never both added and
    // waiting.
    if (auto waiting = cache().readAhead.extract(path); waiting && waiting.mapped().done) {
        read = std::move(waiting.mapped().list);
    } else {
        if (waiting) forget(waiting.mapped());
        // What the worker has not finished is read again rather than waited for.
        read = readList(path);
    }
    std::unordered_map<std::string, Handle<Texture>> pages;
    const auto page = [&](const std::string& name) -> Texture* {
        // A page that failed to open is remembered as null, so it is not tried again for the next
        // frame that lies on it.
        if (const auto found = pages.find(name); found != pages.end()) return found->second;
        return pages[name] = texture(name);
    };
    // All pages are opened before the first frame is registered, so a list with one bad page adds
    // no frames at all. Nor is it entered in `lists`, and the next call reads it again.
    const bool whole = read && page(read->texture) && std::ranges::all_of(read->frames, [&](const auto& place) {
                           return place.texture.empty() || page(place.texture);
                       });
    if (!whole) return log::missing("the frame list \"{}\" is absent or broken", list);

    for (auto& place : read->frames) {
        auto* frame = make<Frame>();
        frame->texture = page(place.texture.empty() ? read->texture : place.texture);
        frame->source = place.source;
        frame->trimmed = place.trimmed;
        frame->size = place.size;
        // A frame of a later list replaces an earlier one of the same name, and also a loose file
        // that `find` stored under it.
        cache().frames[std::move(place.name)] = frame;
    }
    auto& sheets = cache().lists[list];
    for (auto& [name, sheet] : pages) sheets.push_back(std::move(sheet));
}

void keepReady(const std::string& list) {
    readFramesAhead(list);
    // On the first call the list is usually still being read, so only the wish is noted; the
    // callback in `readFramesAhead` then calls again with the entry done, and that call gets past
    // this point.
    if (const auto waiting = cache().readAhead.find(files::find(list));
        waiting != cache().readAhead.end() && !waiting->second.done) {
        // Kept once the worker has read it.
        waiting->second.kept = true;
        return;
    }
    addFrames(list);
    // A list that could not be added has no entry, and nothing is kept for it.
    if (const auto added = cache().lists.find(list); added != cache().lists.end()) {
        for (const auto& sheet : added->second) PictureStore::get().keep(*sheet);
    }
}

void keepPictureReady(const std::string& file) {
    if (Texture* picture = texture(file)) PictureStore::get().keep(*picture);
}

Frame* find(const std::string& name) {
    if (const auto found = cache().frames.find(name); found != cache().frames.end()) {
        PictureStore::get().ask(*found->second->texture);
        return found->second;
    }
    Texture* file = texture(name);
    if (!file) return nullptr;
    PictureStore::get().ask(*file);
    auto* frame = make<Frame>();
    frame->texture = file;
    // Nothing was trimmed off a loose file: the source is the whole texture, and `trimmed` covers
    // all of `size`.
    frame->source = {{}, file->size()};
    frame->size = {file->size().width / loosePixelsPerPoint, file->size().height / loosePixelsPerPoint};
    frame->trimmed = {{}, frame->size};
    // Stored among the frames, so the next call with this name ends at the first lookup.
    return cache().frames[name] = frame;
}

Texture* texture(const std::string& file) {
    if (const auto found = cache().textures.find(file); found != cache().textures.end()) return found->second;
    // Only pictures that opened are remembered. A name that failed is tried, and logged, again at
    // each call.
    if (auto* opened = make<Texture>(file)) return cache().textures[file] = opened;
    log::missing("the picture \"{}\" is absent or broken", file);
    return nullptr;
}

Animation* cachedAnimation(const std::string& name) {
    const auto found = cache().animations.find(name);
    return found == cache().animations.end() ? nullptr : found->second.get();
}

void cacheAnimation(const std::string& name, Animation* animation) { cache().animations[name] = animation; }

void forgetAll() {
    PictureStore::get().letGoOfKept();
    // Must come before the cache is emptied: the callback of a reading that was not cancelled
    // would look for its entry with `at`, which throws when there is none.
    for (const auto& [path, waiting] : cache().readAhead) forget(waiting);
    cache() = {};
}

}  // namespace kestal::pictures
