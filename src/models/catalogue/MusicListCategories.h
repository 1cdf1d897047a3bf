#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tonvale::Models {

class JsonReader;

// The song list's difficulty levels and filters. Every object on the paths to the lists is required.
class MusicListCategories {
public:
    explicit MusicListCategories(const JsonReader& node);

    const std::vector<int64_t>& Thumb() const { return thumb; }
    const std::vector<int64_t>& Multi() const { return multi; }
    const std::vector<std::string>& Recommends() const { return recommends; }
    const std::vector<std::string>& Styles() const { return styles; }
    const std::vector<std::string>& Brands() const { return brands; }

private:
    std::vector<int64_t> thumb;
    std::vector<int64_t> multi;
    std::vector<std::string> recommends;
    std::vector<std::string> styles;
    std::vector<std::string> brands;
};

}  // namespace Tonvale::Models
