#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;

enum class LoadStatus { None, Succeeded, Failed };

// Text from a content file: localisation tables, story scripts, data files.
struct TextAsset {
    std::string name;
    std::string text;
};

// What a finished request holds: a shared object, or a weak handle on an instance in the scene tree.
template <class T>
struct ContentResultOf {
    using Type = std::shared_ptr<T>;
};
template <>
struct ContentResultOf<GameObject> {
    using Type = Ref<GameObject>;
};

// The request of one content load. Done once its status is no longer None; awaitable from a task.
template <class T>
class ContentHandle {
public:
    using ResultType = typename ContentResultOf<T>::Type;
    struct State {
        LoadStatus status = LoadStatus::None;
        ResultType result;
        std::string key;
        float progress = 0.0f;
    };

    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(state); }
    bool IsDone() const { return state && state->status != LoadStatus::None; }
    LoadStatus Status() const { return state ? state->status : LoadStatus::Failed; }
    const ResultType& Result() const {
        static const ResultType none;
        return state ? state->result : none;
    }
    float PercentComplete() const { return state ? state->progress : 0.0f; }
    const std::string& Key() const { return state->key; }

    // Waits until the request has finished, whatever its outcome.
    WaitUntil Wait() const {
        return WaitUntil([s = state] { return !s || s->status != LoadStatus::None; });
    }

private:
    std::shared_ptr<State> state;
};

// Where content comes from, and how each type is made from a file.
//
// A key names one file: built-in resources by path under the content folder ("sprite/transparent",
// "bgm/title"), addressable content by name ("preview_sticker_3", "Assets/res/x/y.png"), looked up
// under the content folder's "addressables/" folder and then in the download cache. A picture drawn as
// SVG under the content folder is read from the PNG the build rendered of it at the screen's scale, or
// rendered when it is loaded where the build has not. Audio under "bgm/" is music, a track streamed as
// AudioClip::StreamFromBytes makes it; any other audio is a clip held whole. Templates are
// registered builders (TemplateRegistry) under their keys. A missing or failing key gives a Failed
// status, never an exception.
class Content {
public:
    using Decoder = std::function<std::shared_ptr<void>(const std::string& key, std::span<const uint8_t> bytes)>;

    // Teaches the content system a type: the file extensions it is stored under and how to decode it.
    template <class T>
    static void RegisterType(std::vector<std::string> extensions,
                             std::function<std::shared_ptr<T>(const std::string&, std::span<const uint8_t>)> decode) {
        RegisterDecoder(typeid(T), std::move(extensions),
                        [decode = std::move(decode)](const std::string& key, std::span<const uint8_t> bytes) {
                            return std::static_pointer_cast<void>(decode(key, bytes));
                        });
    }

    // A further format of a type that is read only from the content folder, never from the download
    // cache: the game's own files in a format no download may use. A key's file in the type's own
    // formats is found first.
    template <class T>
    static void RegisterShippedFormat(std::string extension,
                                      std::function<std::shared_ptr<T>(const std::string&, std::span<const uint8_t>)> decode) {
        RegisterShippedDecoder(typeid(T), std::move(extension),
                               [decode = std::move(decode)](const std::string& key, std::span<const uint8_t> bytes) {
                                   return std::static_pointer_cast<void>(decode(key, bytes));
                               });
    }

    // Built-in resources, loaded now: an empty pointer when there is none.
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::static_pointer_cast<T>(LoadNow(typeid(T), path, /*builtIn*/ true));
    }
    // Every text asset directly in a built-in folder, by file name order; one asset of them all when the
    // build has joined the folder's tables (JoinedTables) and the folder is as it was then.
    static std::vector<std::shared_ptr<TextAsset>> LoadAllTextAssets(std::string_view folder);

    // Addressable content: a request that completes in a later frame. Loaded objects are shared
    // and counted; Release gives one reference back.
    template <class T>
    static ContentHandle<T> LoadAssetAsync(std::string_view key) {
        auto state = std::make_shared<typename ContentHandle<T>::State>();
        state->key = std::string(key);
        Request(typeid(T), state->key, [state](std::shared_ptr<void> asset) {
            state->result = std::static_pointer_cast<T>(std::move(asset));
            state->status = state->result ? LoadStatus::Succeeded : LoadStatus::Failed;
            state->progress = 1.0f;
        });
        return ContentHandle<T>(state);
    }
    template <class T>
    static void Release(const std::shared_ptr<T>& asset) {
        if (asset) ReleaseAsset(asset.get());
    }

    // Builds the template of `key` under `parent` in a later frame; the instance is tracked so that
    // ReleaseInstance knows it.
    static ContentHandle<GameObject> InstantiateAsync(std::string_view key, GameObject* parent = nullptr,
                                                      bool instantiateInWorldSpace = false);
    // Destroys an instance that InstantiateAsync made and answers true; false for any other object,
    // which it leaves alone.
    static bool ReleaseInstance(GameObject* instance);

    // Content that a key depends on: all of it is on this machine, so the size is 0 and a known key
    // succeeds at once; an unknown key fails.
    static ContentHandle<int64_t> GetDownloadSizeAsync(std::string_view key);
    static ContentHandle<bool> DownloadDependenciesAsync(std::string_view key);

    // Drops loaded objects that nobody uses any more.
    static void UnloadUnusedAssets();
    static int32_t LoadedAssetCount();
    // How many requests were made for a key (tests count them).
    static int32_t RequestCount(std::string_view key);

    // Tests: make a key fail, or give it a file of its own.
    static void SetFailing(std::string_view key, bool failing = true);
    static void SetContentFolder(std::string folder);
    static std::string ContentFolder();
    static std::string DownloadCacheFolder();
    // The pictures the build rendered from the content folder's SVG sources, a folder a scale.
    static std::string PictureFolder();

    static void Reset();

private:
    static void RegisterDecoder(std::type_index type, std::vector<std::string> extensions, Decoder decode);
    static void RegisterShippedDecoder(std::type_index type, std::string extension, Decoder decode);
    static std::shared_ptr<void> LoadNow(std::type_index type, std::string_view key, bool builtIn);
    static void Request(std::type_index type, std::string key, std::function<void(std::shared_ptr<void>)> done);
    static void ReleaseAsset(const void* asset);
};

}  // namespace engine
