#include "render/Pictures.h"

#include <pugixml.hpp>
#include <set>
#include <unordered_map>

#include "base/Log.h"
#include "storage/Files.h"

namespace kestal::pictures {
namespace {

constexpr float loosePixelsPerPoint = 2;

struct Cache {
    std::unordered_map<std::string, Handle<Texture>> textures;
    std::unordered_map<std::string, Handle<Frame>> frames;
    std::unordered_map<std::string, Handle<Animation>> animations;
    std::set<std::string> lists;
};

Cache& cache() {
    static auto& instance = *new Cache;
    return instance;
}

/// The value that follows `key` in a dictionary of a property list.
pugi::xml_node entry(pugi::xml_node dictionary, std::string_view key) {
    for (const auto name : dictionary.children("key")) {
        if (name.text().get() == key) return name.next_sibling();
    }
    return {};
}

Frame* frameOfSheet(pugi::xml_node description, Texture* sheet, float density) {
    const auto pixels = [&](const char* key) { return static_cast<float>(entry(description, key).text().as_int()); };
    auto* frame = make<Frame>();
    frame->texture = sheet;
    frame->source = {{pixels("x"), pixels("y")}, {pixels("width"), pixels("height")}};
    frame->size = {pixels("sourceWidth") / density, pixels("sourceHeight") / density};
    frame->trimmed = {{pixels("left") / density, frame->size.height - (pixels("top") + pixels("height")) / density},
                      {pixels("width") / density, pixels("height") / density}};
    return frame;
}

}  // namespace

void addFrames(const std::string& list) {
    if (cache().lists.contains(list)) return;
    const auto content = files::read(list).value_or("");
    pugi::xml_document document;
    const bool parsed = document.load_buffer(content.data(), content.size());
    const auto root = document.child("plist").child("dict"), metadata = entry(root, "metadata");
    const float density = entry(metadata, "density").text().as_float();
    Texture* sheet = parsed && density > 0 ? texture(entry(metadata, "texture").text().get()) : nullptr;
    if (!sheet) return log::missing("the frame list \"{}\" is absent or broken", list);

    for (const auto name : entry(root, "frames").children("key")) {
        cache().frames[name.text().get()] = frameOfSheet(name.next_sibling(), sheet, density);
    }
    cache().lists.insert(list);
}

Frame* find(const std::string& name) {
    if (const auto found = cache().frames.find(name); found != cache().frames.end()) {
        found->second->texture->prepare();
        return found->second;
    }
    Texture* file = texture(name);
    if (!file) return nullptr;
    file->prepare();
    auto* frame = make<Frame>();
    frame->texture = file;
    frame->source = {{}, file->size()};
    frame->size = {file->size().width / loosePixelsPerPoint, file->size().height / loosePixelsPerPoint};
    frame->trimmed = {{}, frame->size};
    return cache().frames[name] = frame;
}

Texture* texture(const std::string& file) {
    if (const auto found = cache().textures.find(file); found != cache().textures.end()) return found->second;
    if (auto* opened = make<Texture>(file)) return cache().textures[file] = opened;
    log::missing("the picture \"{}\" is absent or broken", file);
    return nullptr;
}

Animation* cachedAnimation(const std::string& name) {
    const auto found = cache().animations.find(name);
    return found == cache().animations.end() ? nullptr : found->second.get();
}

void cacheAnimation(const std::string& name, Animation* animation) { cache().animations[name] = animation; }

void forgetAll() { cache() = {}; }

}  // namespace kestal::pictures
