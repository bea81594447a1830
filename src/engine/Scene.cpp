/*
 * Creates a scene's root at the canvas reference size and runs the build steps registered under
 * the scene's name; a scene without steps is left as it is.
 */
#include "engine/Scene.h"

#include "engine/Canvas.h"

namespace ll {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>(name_)) {
    root_->rect.size = {Canvas::ReferenceWidth, Canvas::ReferenceHeight};
}

// Created on first use, so steps can be added even during static initialization.
std::map<std::string, std::multimap<int, SceneBuilders::Step>>& SceneBuilders::Steps() {
    static std::map<std::string, std::multimap<int, Step>> steps;
    return steps;
}

void SceneBuilders::Add(const std::string& scene, int order, Step step) { Steps()[scene].emplace(order, std::move(step)); }

bool SceneBuilders::Has(const std::string& scene) { return Steps().contains(scene); }

void SceneBuilders::Build(Scene& scene) {
    const auto found = Steps().find(scene.Name());
    if (found == Steps().end()) return;
    for (const auto& [order, step] : found->second) step(scene);
}

void SceneBuilders::Clear() { Steps().clear(); }

}  // namespace ll
