#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, parent, std::move(name)));
  GameObject& ref = *obj;
  if (parent) {
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->destroyed_ || root->name != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Register(Component* component) {
  components_.push_back(component);
  unstarted_.push_back(component);
  updaters_.push_back(component);
  lateUpdaters_.push_back(component);
  if (building()) {
    pendingWake_.push_back(component);
  } else {
    component->RunAwakeAndEnable();
  }
}

void Scene::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Waking a component may create more objects; those are woken in the same pass.
  for (size_t i = 0; i < pendingWake_.size(); ++i) {
    Component* c = pendingWake_[i];
    if (!c->destroyed_) c->RunAwakeAndEnable();
  }
  pendingWake_.clear();
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec2 position, const std::function<void(GameObject&)>& configure) {
  BeginBuild();
  GameObject& obj = prefab(*this);
  obj.SetPosition(position);
  if (configure) configure(obj);
  EndBuild();
  return obj;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.MarkDestroyed();
  hasDestroyed_ = true;
}

void Scene::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  auto drop = [](std::vector<Component*>& list, auto gone) {
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  };
  drop(unstarted_, [](Component* c) { return c->destroyed_ || c->started_; });
  drop(updaters_, [](Component* c) { return c->destroyed_ || c->noUpdate_; });
  drop(lateUpdaters_, [](Component* c) { return c->destroyed_ || c->noLateUpdate_; });
}

void Scene::RemoveDestroyed() {
  if (!hasDestroyed_) {
    Compact();
    return;
  }
  hasDestroyed_ = false;
  needsCompact_ = true;
  Compact();
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->destroyed_) components_[i]->RunDestroy();
  }
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                    components_.end());
  std::function<void(std::vector<std::unique_ptr<GameObject>>&)> prune = [&](auto& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->destroyed_; }), list.end());
    for (auto& o : list) prune(o->children_);
  };
  prune(roots_);
}

void Scene::DestroyAll() {
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->destroyed_ = true;
  }
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
  components_.clear();
  unstarted_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  pendingWake_.clear();
  roots_.clear();
}

}  // namespace engine
