/*
 * Owns the object tree of a scene and keeps the order in which components wake, join the frame
 * lists and go away. Register numbers each component, and the frame lists stay sorted by that
 * number. Waking happens at once, or waits in pendingWake_ until the outermost build closes.
 * Destroy only marks and queues an object; RemoveDestroyed later runs the destroy step and frees
 * the tree. The lists hold raw pointers, so entries must leave them before the owning roots_ or
 * children_ lets go.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, parent, std::move(name)));
  // Taken before the move empties `obj`; the object stays at its heap address when the owning
  // vector grows.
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
    // Roots may share a name, so a root without the rest of the path does not end the search.
    // "Canvas/KaufMenu/more" looks for "KaufMenu/more" below each root named "Canvas".
    if (root->destroyed_ || root->name != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::Register(Component* component) {
  NoteStartChange();
  components_.push_back(component);
  component->seq_ = nextSeq_++;
  unstarted_.push_back(component);
  if (building()) {
    pendingWake_.push_back(component);
  } else {
    component->RunAwakeAndEnable();
  }
}

void Scene::EndBuild() {
  // A call without an open build is ignored, and an inner build only lowers the depth: its
  // components wait for the outermost one.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Waking a component may create more objects; those are woken in the same pass.
  for (size_t i = 0; i < pendingWake_.size(); ++i) {
    Component* c = pendingWake_[i];
    if (!c->destroyed_) c->RunAwakeAndEnable();
  }
  pendingWake_.clear();
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec2 position, const std::function<void(GameObject&)>& configure) {
  // With the build open, Awake runs only after the position and the `configure` fields are set.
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
  destroyedTops_.push_back(&object);
  hasDestroyed_ = true;
}

namespace {

// Into a frame list at its place in creation order (usually the newest, at the end), once.
void InsertInOrder(std::vector<Component*>& list, Component* component, uint64_t seq,
                   uint64_t (*seqOf)(const Component*)) {
  // The common case skips the search. A component that starts late or is relisted goes back to its
  // place: 5 into 3, 7, 9 gives 3, 5, 7, 9, while a second 9 finds itself and is not added.
  if (list.empty() || seqOf(list.back()) < seq) {
    list.push_back(component);
    return;
  }
  auto it =
      std::lower_bound(list.begin(), list.end(), seq, [seqOf](const Component* c, uint64_t s) { return seqOf(c) < s; });
  if (it == list.end() || *it != component) list.insert(it, component);
}

}  // namespace

void Scene::Started(Component* component) {
  auto seqOf = [](const Component* c) { return c->seq_; };
  InsertInOrder(updaters_, component, component->seq_, seqOf);
  InsertInOrder(lateUpdaters_, component, component->seq_, seqOf);
}

void Scene::Relist(Component* component) {
  InsertInOrder(updaters_, component, component->seq_, [](const Component* c) { return c->seq_; });
}

void Scene::Compact() {
  if (!needsCompact_ && !startedSome_) return;
  auto drop = [](std::vector<Component*>& list, auto gone) {
    list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
  };
  drop(unstarted_, [](Component* c) { return c->destroyed_ || c->started_; });
  // A start only adds to the frame lists; they are walked again only when something left.
  if (needsCompact_) {
    drop(updaters_, [](Component* c) { return c->destroyed_ || c->noUpdate_; });
    drop(lateUpdaters_, [](Component* c) { return c->destroyed_ || c->noLateUpdate_; });
  }
  needsCompact_ = false;
  startedSome_ = false;
}

void Scene::RemoveDestroyed() {
  if (!hasDestroyed_) {
    Compact();
    return;
  }
  hasDestroyed_ = false;
  // Forces all three frame lists to be cleaned first, while the components they point to still
  // exist.
  needsCompact_ = true;
  Compact();
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->destroyed_) components_[i]->RunDestroy();
  }
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
                    components_.end());
  // Only the tops of removed subtrees leave their parents' lists (a removed object inside
  // a subtree removed as well goes with it); all are found before anything is freed.
  std::vector<GameObject*> tops;
  tops.swap(destroyedTops_);
  auto insideRemoved = [](const GameObject* o) {
    for (const GameObject* p = o->parent_; p; p = p->parent_) {
      if (p->destroyed_) return true;
    }
    return false;
  };
  // Destroying a child and then its parent queues both. The child is dropped here, because erasing
  // the parent frees it too and a later look at its `parent_` would read freed memory.
  tops.erase(std::remove_if(tops.begin(), tops.end(), insideRemoved), tops.end());
  for (GameObject* top : tops) {
    auto& list = top->parent_ ? top->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [top](const auto& o) { return o.get() == top; });
    if (it != list.end()) list.erase(it);
  }
}

void Scene::DestroyAll() {
  // All components are marked before the first RunDestroy, so whatever runs there sees the others
  // as gone already.
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->destroyed_ = true;
    components_[i]->live_ = false;
  }
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
  components_.clear();
  unstarted_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
  pendingWake_.clear();
  destroyedTops_.clear();
  roots_.clear();
}

}  // namespace engine
