#include "support/TestFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"

namespace tests {

namespace {
std::string root;
}

void TestFolders::Begin() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tonvale-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    std::filesystem::create_directories(Persistent());
    std::filesystem::create_directories(Cache());
    engine::Application::SetDataFolders(Persistent(), Cache(), Content());
    engine::Application::SetRenderedPicturesPath(TONVALE_PICTURE_DIR);
    engine::Application::SetJoinedTablesPath(TONVALE_TABLE_DIR);
}

void TestFolders::End() {
    if (root.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    root.clear();
}

std::string TestFolders::Root() { return root; }
std::string TestFolders::Persistent() { return root + "/persistent"; }
std::string TestFolders::Cache() { return root + "/cache"; }

}  // namespace tests
