#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace ll {

// A loaded scene: a tree of objects under one root whose size is the canvas.
class Scene {
public:
    explicit Scene(std::string name);
    const std::string& Name() const { return name_; }
    Object& Root() { return *root_; }
    Object* Find(std::string_view path) { return root_->Find(path); }

private:
    std::string name_;
    std::unique_ptr<Object> root_;
};

// Scenes are built by code from designer data. Each subsystem adds its steps;
// they run in ascending order, which is also the order their objects enable.
class SceneBuilders {
public:
    using Step = std::function<void(Scene&)>;
    static void Add(const std::string& scene, int order, Step step);
    static bool Has(const std::string& scene);
    static void Build(Scene& scene);
    static void Clear();

private:
    static std::map<std::string, std::multimap<int, Step>>& Steps();
};

}  // namespace ll
