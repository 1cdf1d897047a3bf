#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

enum class DataFolder {
    Persistent,      // engine::Application::PersistentDataPath()
    TemporaryCache,  // engine::Application::TemporaryCachePath()
    StreamingAssets, // engine::Application::StreamingAssetsPath(), read-only content
};

// Whole-file access on the application's data folders.
namespace Files {

constexpr std::size_t DefaultMaximumReadSize = 512 * 1024 * 1024;

std::string FolderPath(DataFolder folder);

// Accepts a name from outside input (a server, a URL, a record) only as one file-name component:
// not empty, not "." or "..", no "/" or "\", no NUL or other control character, at most 255 bytes.
Status CheckFileName(std::string_view name);
// The folder, "/" and the checked name; or the name's error.
Result<std::string> PathIn(DataFolder folder, std::string_view name);
// The folder and several checked components ("part", "key.png") joined with "/".
Result<std::string> PathIn(DataFolder folder, std::initializer_list<std::string_view> components);

// True for an existing regular file (or a link to one).
bool Exists(const std::string& path);

Result<Bytes> ReadAllBytes(const std::string& path, std::size_t maximumSize = DefaultMaximumReadSize);
// The file's text, without a UTF-8 byte-order mark when it starts with one.
Result<std::string> ReadAllText(const std::string& path, std::size_t maximumSize = DefaultMaximumReadSize);

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, are flushed to
// the disk and then renamed over the target, so after a crash the file holds the old content or the
// new, never part of it. Missing parent folders are created.
Status WriteAllBytes(const std::string& path, ByteView bytes);
// The same on a thread of its own, so the disk's syncs cost the frame nothing: the task ends, on the
// main thread, once the file is in place (or not), with what WriteAllBytes says.
engine::Task<Status> WriteAllBytesOffFrame(std::string path, Bytes bytes);
// Test programs: those writes run at once on the frame, so the frames a test takes do not depend on the disk.
void SetWritesOnTheFrame(bool onTheFrame);

enum class Bom { Without, With };
Status WriteAllText(const std::string& path, std::string_view text, Bom bom = Bom::Without);

// Adds the text at the end of the file, creating it (and its folders) when missing. For logs, where a
// cut-off last line after a crash is acceptable.
Status AppendText(const std::string& path, std::string_view text);

// Removes the file; a file that is not there is no error.
Status Delete(const std::string& path);

}  // namespace Files

}  // namespace platform
