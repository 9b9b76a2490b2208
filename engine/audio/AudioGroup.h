#pragma once

#include <algorithm>
#include <string>

namespace engine {

// A mixer group: every source routed to it plays at its own volume times the group's.
class AudioGroup {
public:
    explicit AudioGroup(std::string name) : name_(std::move(name)) {}
    const std::string& GetName() const { return name_; }
    float GetVolume() const { return volume_; }
    void SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

private:
    std::string name_;
    float volume_ = 1.0f;
};

}  // namespace engine
