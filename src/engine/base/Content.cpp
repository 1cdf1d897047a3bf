/*
 * Turns a content key and a C++ type into a shared object. Resolve matches the key to a file in an
 * ordered list of folders, Decode makes the object from that file, and LoadNow keeps it in a
 * reference-counted table, so a second load of the same file returns the same object. The
 * asynchronous calls return an unfinished handle and do their work a frame later through
 * CompleteLater. Game objects take another path: they are built from TemplateRegistry and tracked
 * as refs rather than files. Types, assets, counters and test overrides share the one object
 * behind State().
 */
#include "engine/base/Content.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/JoinedTables.h"
#include "engine/base/TextFile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Logger.h"
#include "engine/core/Templates.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorPicture.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Decode tests fromPicture first, so a picture type may leave decode empty, and the null decoders
// in its shipped map are never called.
struct TypeInfo {
    std::vector<std::string> extensions;
    Content::Decoder decode;
    // Formats read only from the content folder, the game's own files: never from the download cache.
    std::map<std::string, Content::Decoder, std::less<>> shipped;
    // A picture type: made of the cached picture of its file instead of decoded.
    std::function<std::shared_ptr<void>(const CachedPicture&, const std::string& name)> fromPicture;
};

// The table is itself one owner of the asset, so a use_count of 1 means nobody outside holds it.
// The references field counts loads not yet given back; the two can differ, because a caller may
// drop its pointer without calling Release.
struct Loaded {
    std::shared_ptr<void> asset;
    int32_t references = 0;
};

struct ContentState {
    std::unordered_map<std::type_index, TypeInfo> types;
    // Keyed by type and resolved path, not by key: "x/y" and "x/y.png" share one object when they
    // reach the same file, while one file loaded as Texture and as Sprite has two entries.
    std::map<std::pair<std::type_index, std::string>, Loaded> loaded;
    // The file a key was found in last.
    std::map<std::tuple<std::type_index, std::string, bool>, std::string> found;
    // Names are stored with the address prefix already stripped, so a lookup has to strip its key
    // first.
    std::set<std::string, std::less<>> failing;
    // Counted under the key exactly as the caller wrote it: "Assets/res/x" and "x" have separate
    // counts.
    std::map<std::string, int32_t, std::less<>> requests;
    std::vector<Ref<GameObject>> instances;
    std::string contentFolder;
};

// The state is built at the first call, so a type registered during another translation unit's
// static initialisation still finds it ready.
ContentState& State() {
    static ContentState state;
    return state;
}

std::shared_ptr<TextAsset> DecodeText(const std::string& key, std::span<const uint8_t> bytes) {
    auto asset = std::make_shared<TextAsset>();
    // The stem drops the folder and whatever follows the last dot: "tables/items.csv" gives
    // "items", and a key "notes/v1.2" without an extension gives "v1".
    asset->name = fs::path(key).stem().string();
    asset->text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return asset;
}

void RegisterPictureType(std::type_index type, std::function<std::shared_ptr<void>(const CachedPicture&, const std::string&)> make) {
    auto& info = State().types[type];
    info.extensions = {".png", ".jpg", ".jpeg"};
    // The null decoder is only a marker. Resolve reads the map's keys to learn which formats may
    // come from the content folder, and the picture is made by fromPicture.
    info.shipped[".svg"] = nullptr;
    info.fromPicture = std::move(make);
}

void RegisterBuiltInTypes() {
    auto& types = State().types;
    // TextAsset stands for the whole set: once it is registered, the function returns after a
    // single lookup, which lets LoadNow and IsKnownKey call it every time.
    if (types.contains(typeid(TextAsset))) return;
    Content::RegisterType<TextAsset>({".txt", ".csv", ".json", ".bytes", ".tsv"}, DecodeText);
    // Pictures come through the picture cache: a file is decoded once for every type that reads it. A
    // sprite file is its whole texture, pivot in the middle, 100 pixels per unit; a picture the build
    // rendered, or an SVG rendered at the screen's scale, keeps the size and slice of its source at any scale.
    // SVG is read only from the game's own files, never from a download.
    RegisterPictureType(typeid(Texture), [](const CachedPicture& picture, const std::string&) {
        return std::static_pointer_cast<void>(picture.texture);
    });
    RegisterPictureType(typeid(Sprite), [](const CachedPicture& picture, const std::string& name) {
        return std::static_pointer_cast<void>(VectorPicture::SpriteOf(picture.texture, picture.note, name));
    });
    // The music of the screens is a track, which may last longer than a clip.
    Content::RegisterType<AudioClip>({".ogg", ".wav"}, [](const std::string& key, std::span<const uint8_t> bytes) {
        std::string name = std::filesystem::path(key).stem().string();
        // The key arrives with its address prefix removed, and only its beginning counts:
        // "bgm/title" is streamed, "voice/bgm/title" is a clip.
        return key.starts_with("bgm/") ? AudioClip::StreamFromBytes(bytes, std::move(name)) : AudioClip::FromBytes(bytes, std::move(name));
    });
    // The order matters: for the key "hero", hero.figure.json is tried before hero.json. The plain
    // ".json" also admits a key written in full, since the extension of "hero.figure.json" is just
    // ".json".
    Content::RegisterType<SkeletonData>({".figure.json", ".json"}, [](const std::string& key, std::span<const uint8_t> bytes) {
        std::string error;
        auto figure = SkeletonData::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
        if (!figure) Logger::Warning("figure " + key + " is not valid: " + error);
        // Parse gives a pointer to const, while the table stores plain void pointers, so the const
        // is cast away. A null figure stays null, and LoadNow then stores nothing.
        return std::const_pointer_cast<SkeletonData>(figure);
    });
    Content::RegisterType<AnimationClip>({".anim.json", ".json"}, [](const std::string& key, std::span<const uint8_t> bytes) {
        std::string error;
        auto clip = AnimationClip::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
        if (!clip) Logger::Warning("animation clip " + key + " is not valid: " + error);
        // A clip without a name of its own takes the last part of its key: "anim/walk" becomes
        // "walk".
        if (clip && clip->name.empty()) clip->name = std::filesystem::path(key).filename().string();
        return clip;
    });
}

// Keys may come from server data: they stay inside the content folders.
bool IsSafeKey(std::string_view key) {
    // A leading '/' would make the key an absolute path, which replaces the folder it is joined
    // to. A backslash separates folders on some platforms, and a NUL would end the path early once
    // it is passed on as a C string.
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos)
        return false;
    std::string_view rest = key;
    // Walks the parts between slashes. "a//b" fails on its empty part and "a/../b" on "..", while
    // "a..b" is an ordinary name and passes.
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return true;
}

std::string StripAddressPrefix(std::string_view key) {
    constexpr std::string_view prefix = "Assets/res/";
    // substr stops at the end of a shorter key, so a key shorter than the prefix simply compares
    // unequal. The prefix is removed once: "Assets/res/x/y.png" becomes "x/y.png".
    if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());
    return std::string(key);
}

// A folder a key is looked for in, and which of a type's formats are read from it.
struct Place {
    fs::path folder;
    bool ownFormats;      // the type's own extensions
    bool shippedFormats;  // the formats read only from the game's own files
};

// Returns the first match, going folder by folder: every permitted format of one place is tried
// before the next place is looked at. The order of the places is therefore the order of
// precedence.
std::optional<fs::path> Resolve(const TypeInfo& type, std::string_view key, bool builtIn) {
    if (!IsSafeKey(key)) return std::nullopt;
    // A picture the build rendered stands after a file of the content folder's own and before an SVG
    // rendered now; downloads are never read in a shipped-only format.
    const fs::path content = Content::ContentFolder();
    const std::string pictures = Content::PictureFolder();
    const fs::path rendered =
        pictures.empty() ? fs::path() : fs::path(pictures) / VectorPicture::ScaleFolder(VectorPicture::RenderedScaleFor(VectorPicture::Scale()));
    std::vector<Place> places;
    if (builtIn) {
        // The content folder stands here twice, so that its SVG files are considered only after
        // the rendered pictures have been searched.
        places = {{content, true, false}, {rendered, true, false}, {content, false, true}};
    } else {
        // An empty rendered path has to stay empty. Joined to "addressables" it would become a
        // relative path, pass the empty test below and be searched from the working directory.
        places = {{content / "addressables", true, false}, {rendered.empty() ? rendered : rendered / "addressables", true, false},
                  {Content::DownloadCacheFolder(), true, false}, {content / "addressables", false, true}};
    }
    // With an error code, is_regular_file answers false instead of throwing, so an unreadable or
    // absent folder counts as a miss and the search goes on.
    std::error_code error;
    for (const auto& place : places) {
        if (place.folder.empty()) continue;
        fs::path exact = place.folder / std::string(key);
        if (place.ownFormats)
            for (const auto& extension : type.extensions) {
                fs::path candidate = exact;
                // Appends to the name and replaces nothing: the key "icon.v2" is looked for as
                // "icon.v2.png", where replace_extension would have made "icon.png".
                candidate += extension;
                if (fs::is_regular_file(candidate, error)) return candidate;
            }
        if (place.shippedFormats)
            for (const auto& [extension, decode] : type.shipped) {
                fs::path candidate = exact;
                candidate += extension;
                if (fs::is_regular_file(candidate, error)) return candidate;
            }
        // A key that already carries its file's extension.
        if (fs::is_regular_file(exact, error)) {
            // Existing under the exact name is not enough: the extension must be one this type
            // reads from this place. An ".svg" key is thus refused in the download cache even when
            // such a file lies there.
            auto ext = exact.extension().string();
            if (place.ownFormats && std::find(type.extensions.begin(), type.extensions.end(), ext) != type.extensions.end()) return exact;
            if (place.shippedFormats && type.shipped.contains(ext)) return exact;
        }
    }
    return std::nullopt;
}

// The path says what to read, while the key is what the decoders use for names and for choices
// such as streaming. Null means the object could not be made.
std::shared_ptr<void> Decode(const TypeInfo& type, const std::string& key, const fs::path& path) {
    if (type.fromPicture) {
        const std::string name = fs::path(key).filename().string();
        auto picture = PictureCache::Load(path.string(), VectorPicture::Scale(), name);
        return picture ? type.fromPicture(*picture, name) : nullptr;
    }
    auto bytes = ReadBinaryFile(path.string());
    if (!bytes) {
        Logger::Warning("content file unreadable: " + path.string());
        return nullptr;
    }
    // A decoder may throw on bad data. The exception ends here as a warning and a null, so a load
    // reports failure through its result.
    try {
        if (auto shipped = type.shipped.find(path.extension().string()); shipped != type.shipped.end())
            return shipped->second(key, *bytes);
        return type.decode(key, *bytes);
    } catch (const std::exception& e) {
        Logger::Warning("content " + key + " could not be decoded: " + e.what());
        return nullptr;
    }
}

void PruneInstances() {
    auto& instances = State().instances;
    instances.erase(std::remove_if(instances.begin(), instances.end(), [](const auto& ref) { return !ref; }),
                    instances.end());
}

// The handle is returned to the caller before the work runs, so its status starts as None. The
// function is taken by value because it must live in the coroutine's frame across the wait; a
// reference could dangle by then.
Task<void> CompleteLater(std::function<void()> complete) {
    co_await NextFrame();
    complete();
}

}  // namespace

void Content::RegisterDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decode) {
    // Only the extensions and the decoder are replaced. Shipped formats added earlier remain, so
    // the two kinds of registration may come in either order.
    auto& info = State().types[type];
    info.extensions = std::move(extensions);
    info.decode = std::move(decode);
}

void Content::RegisterShippedDecoder(std::type_index type, std::string extension, Decoder decode) {
    State().types[type].shipped[std::move(extension)] = std::move(decode);
}

// Each successful call adds one reference, whether the object was already loaded or is new, and
// needs one ReleaseAsset to balance it.
std::shared_ptr<void> Content::LoadNow(std::type_index type, std::string_view key, bool builtIn) {
    RegisterBuiltInTypes();
    auto& state = State();
    auto info = state.types.find(type);
    if (info == state.types.end()) {
        Logger::Error("no content type registered for " + std::string(type.name()));
        return nullptr;
    }
    // Only addressable keys lose the "Assets/res/" prefix; built-in keys are taken as written.
    std::string name = builtIn ? std::string(key) : StripAddressPrefix(key);
    if (state.failing.contains(name)) return nullptr;
    // A key whose object is still loaded is served without looking for its file again (a sound played
    // on every tap); anything else is looked up afresh, so moved or new files are seen.
    auto foundKey = std::make_tuple(type, name, builtIn);
    // A remembered path counts only while its object is still in the loaded table. After a release
    // or unload the entry may remain, but the lookup falls through to Resolve.
    if (auto it = state.found.find(foundKey); it != state.found.end()) {
        if (auto hit = state.loaded.find(std::make_pair(type, it->second)); hit != state.loaded.end()) {
            ++hit->second.references;
            return hit->second.asset;
        }
    }
    auto path = Resolve(info->second, name, builtIn);
    if (!path) return nullptr;
    auto slot = std::make_pair(type, path->string());
    state.found[foundKey] = path->string();
    // Another key, or the same one with its extension, may already have loaded this file.
    if (auto it = state.loaded.find(slot); it != state.loaded.end()) {
        ++it->second.references;
        return it->second.asset;
    }
    auto asset = Decode(info->second, name, *path);
    // A failed decode leaves no entry, so the next call reads the file again and can succeed once
    // it has been corrected.
    if (asset) state.loaded[slot] = Loaded{asset, 1};
    return asset;
}

std::vector<std::shared_ptr<TextAsset>> Content::LoadAllTextAssets(std::string_view folder) {
    std::vector<std::shared_ptr<TextAsset>> result;
    if (!IsSafeKey(folder)) return result;
    // The folder's tables as the build joined them, while they are the files the folder holds.
    if (auto joined = JoinedTables::Read(Application::JoinedTablesPath(), ContentFolder(), folder)) {
        // This asset is made here and never enters the loaded table, so it has no reference count.
        // It is named after the folder: "data/items" gives "items".
        result.push_back(std::make_shared<TextAsset>(TextAsset{fs::path(std::string(folder)).filename().string(), std::move(*joined)}));
        return result;
    }
    const fs::path directory = fs::path(ContentFolder()) / std::string(folder);
    for (const auto& file : JoinedTables::NamesOf(directory.string())) {
        std::string key = std::string(folder) + "/" + file;
        // A file that fails to load is left out of the result. Each one that loads adds a
        // reference in the table.
        if (auto asset = LoadResource<TextAsset>(key)) result.push_back(std::move(asset));
    }
    return result;
}

void Content::Request(std::type_index type, std::string key, std::function<void(std::shared_ptr<void>)> done) {
    // The count has to be raised before the key is moved into the lambda below. It counts
    // requests, whatever their outcome.
    ++State().requests[key];
    Run(CompleteLater([type, key = std::move(key), done = std::move(done)] { done(LoadNow(type, key, false)); }));
}

// The caller has only the pointer, so the table is searched by address, and an unknown address is
// ignored. An asset loaded twice survives the first release (2 to 1) and leaves the table at the
// second; the object itself lives on while someone still holds it.
void Content::ReleaseAsset(const void* asset) {
    auto& loaded = State().loaded;
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        if (it->second.asset.get() != asset) continue;
        if (--it->second.references <= 0) loaded.erase(it);
        return;
    }
}

ContentHandle<GameObject> Content::InstantiateAsync(std::string_view key, GameObject* parent,
                                                    bool instantiateInWorldSpace) {
    using State_ = ContentHandle<GameObject>::State;
    auto handle = std::make_shared<State_>();
    handle->key = std::string(key);
    ++State().requests[handle->key];
    // The parent may be destroyed before the next frame, so it is held as a Ref. hadParent
    // separates "no parent was asked for", which builds a root object, from "the parent is gone",
    // which fails.
    Ref<GameObject> parentRef(parent);
    bool hadParent = parent != nullptr;
    Run(CompleteLater([handle, parentRef, hadParent, instantiateInWorldSpace] {
        handle->progress = 1.0f;
        auto builder = TemplateRegistry::Main().Find(handle->key);
        if (!builder || State().failing.contains(TemplateRegistry::NormalizeKey(handle->key)) ||
            (hadParent && !parentRef)) {
            handle->status = LoadStatus::Failed;
            return;
        }
        std::string name = TemplateRegistry::NormalizeKey(handle->key);
        // The instance is named after the last part of its key: "ui/shop/Card" becomes "Card".
        if (auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        auto instance = BuildObject(std::move(name), builder, nullptr);
        if (parentRef) instance->SetParent(parentRef, instantiateInWorldSpace);
        PruneInstances();
        State().instances.push_back(instance);
        // The result is set before the status, because a status other than None is what tells a
        // waiting task that the handle is finished.
        handle->result = instance;
        handle->status = LoadStatus::Succeeded;
    }));
    return ContentHandle<GameObject>(handle);
}

bool Content::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    PruneInstances();
    auto& instances = State().instances;
    auto it = std::find_if(instances.begin(), instances.end(), [&](const auto& ref) { return ref.Get() == instance; });
    if (it == instances.end()) return false;
    // The entry goes before the object does, so code that runs during the destruction and comes
    // back here finds no entry, and no iterator is in use while the list might change.
    instances.erase(it);
    DestroyImmediate(instance);
    return true;
}

namespace {
bool IsKnownKey(std::string_view key) {
    RegisterBuiltInTypes();
    std::string name = StripAddressPrefix(key);
    if (State().failing.contains(name)) return false;
    if (TemplateRegistry::Main().Contains(key)) return true;
    // A bare key does not say its type, so it is known if a file for any registered type is found.
    // The file is not read: a known key can still fail to decode.
    for (const auto& [type, info] : State().types)
        if (Resolve(info, name, false)) return true;
    return false;
}
}  // namespace

ContentHandle<int64_t> Content::GetDownloadSizeAsync(std::string_view key) {
    auto state = std::make_shared<ContentHandle<int64_t>::State>();
    state->key = std::string(key);
    Run(CompleteLater([state] {
        state->progress = 1.0f;
        bool known = IsKnownKey(state->key);
        // An unknown key leaves the result null, unlike DownloadDependenciesAsync, which stores
        // false. This call does not raise the request count either.
        state->result = known ? std::make_shared<int64_t>(0) : nullptr;
        state->status = known ? LoadStatus::Succeeded : LoadStatus::Failed;
    }));
    return ContentHandle<int64_t>(state);
}

ContentHandle<bool> Content::DownloadDependenciesAsync(std::string_view key) {
    auto state = std::make_shared<ContentHandle<bool>::State>();
    state->key = std::string(key);
    ++State().requests[state->key];
    Run(CompleteLater([state] {
        state->progress = 1.0f;
        bool known = IsKnownKey(state->key);
        state->result = std::make_shared<bool>(known);
        state->status = known ? LoadStatus::Succeeded : LoadStatus::Failed;
    }));
    return ContentHandle<bool>(state);
}

void Content::UnloadUnusedAssets() {
    auto& loaded = State().loaded;
    for (auto it = loaded.begin(); it != loaded.end();) {
        // One owner left means only the table. The references count is not consulted, so an object
        // loaded three times and dropped without Release goes too.
        if (it->second.asset.use_count() == 1) {
            it = loaded.erase(it);
        } else {
            ++it;
        }
    }
}

int32_t Content::LoadedAssetCount() { return static_cast<int32_t>(State().loaded.size()); }

int32_t Content::RequestCount(std::string_view key) {
    auto it = State().requests.find(key);
    return it == State().requests.end() ? 0 : it->second;
}

// The mark is checked when a load runs, not when it is requested, so it also affects requests
// still waiting for their frame. It is tested before the loaded table and hides objects already
// loaded.
void Content::SetFailing(std::string_view key, bool failing) {
    std::string name = StripAddressPrefix(key);
    if (failing) {
        State().failing.insert(name);
    } else if (auto it = State().failing.find(name); it != State().failing.end()) {
        State().failing.erase(it);
    }
}

void Content::SetContentFolder(std::string folder) { State().contentFolder = std::move(folder); }

// An empty override means the application's own folder. Resolve asks for it on every search, but a
// key whose object is still loaded keeps being served from the table after a change.
std::string Content::ContentFolder() {
    const auto& folder = State().contentFolder;
    return folder.empty() ? Application::StreamingAssetsPath() : folder;
}

std::string Content::DownloadCacheFolder() { return Application::PersistentDataPath() + "/content"; }

std::string Content::PictureFolder() { return Application::RenderedPicturesPath(); }

void Content::Reset() {
    PictureCache::Reset();
    auto& state = State();
    state.loaded.clear();
    state.found.clear();
    state.failing.clear();
    state.requests.clear();
    // The tracked instances are only forgotten here, not destroyed; ReleaseInstance answers false
    // for them afterwards.
    state.instances.clear();
    state.contentFolder.clear();
    // Registered types stay: they are part of the program, not of a test.
}

}  // namespace engine
