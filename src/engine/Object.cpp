/*
 * Runs the life cycle of components and keeps the activation, transforms and paths of the object
 * tree. A change of activation goes through the subtree twice: first the flags, then the hooks.
 * Component flags make each hook run in its turn, Awake before OnEnable and OnDisable before
 * OnDestroy. Coroutine work is handed to the Engine, and start and update lists to the Scene.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

// ---------------------------------------------------------------- Component

Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  Refresh();
  if (value && owner_) owner_->scene().NoteStartChange();
  // Before Awake only the flag is kept. `RunAwakeAndEnable` reads it later, so a component
  // disabled early still gets Awake, but no OnEnable.
  if (!owner_ || destroyed_ || !awake_) return;
  if (value) {
    RunAwakeAndEnable();
  } else {
    RunDisable();
  }
}

// Goes back on the scene's list only if already started; otherwise clearing the flag is all that
// happens here.
void Component::ResumeUpdates() {
  if (!noUpdate_) return;
  noUpdate_ = false;
  if (started_ && owner_ && !destroyed_) owner_->scene().Relist(this);
}

void Component::RunAwakeAndEnable() {
  if (destroyed_ || !owner_->activeInHierarchy()) return;
  if (!awake_) {
    // Set before the hook runs, so that a call coming back here from inside Awake does not run it
    // twice.
    awake_ = true;
    owner_->scene().NoteStartChange();
    Awake();
  }
  // Checked afresh, because Awake may have disabled, deactivated or destroyed this component.
  if (enabled_ && !onEnableCalled_ && !destroyed_ && owner_->activeInHierarchy()) {
    onEnableCalled_ = true;
    OnEnable();
  }
}

// Pairs each OnDisable with an earlier OnEnable; a second call does nothing.
void Component::RunDisable() {
  if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

// Runs once. A component that never woke gets no OnDestroy.
void Component::RunDestroy() {
  if (destroyCalled_) return;
  destroyCalled_ = true;
  RunDisable();
  if (awake_) OnDestroy();
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Get().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Get().StopRoutines(*this); }

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Scene& scene, GameObject* parent, std::string name)
    : name(std::move(name)),
      scene_(&scene),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string childName) { return scene_->CreateObject(std::move(childName), this); }

bool GameObject::IsUI() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->isCanvas) return true;
  }
  return false;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || destroyed_) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  bool now = value && (!parent_ || parent_->activeInHierarchy_);
  // Under an inactive parent only `activeSelf_` changes, and it takes effect when the parent comes
  // back.
  if (was != now) {
    if (now) scene_->NoteStartChange();
    // Every flag of the subtree is right before any component hears of the change.
    SetHierarchyActive(now);
    PropagateActivation(now);
  }
}

void GameObject::SetHierarchyActive(bool active) {
  activeInHierarchy_ = active;
  for (const auto& c : components_) c->Refresh();
  for (const auto& child : children_) {
    // A child switched off by itself stays inactive whatever its parent does, so its subtree is
    // left alone.
    if (child->activeSelf_ && !child->destroyed_) child->SetHierarchyActive(active);
  }
}

void GameObject::PropagateActivation(bool nowActive) {
  // By index over the components there were: a hook may add one (which wakes by itself)
  // and so move the list.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i].get();
    // A hook run earlier in this loop may have destroyed this one.
    if (c->destroyed_) continue;
    if (nowActive) {
      // Components of an open build wake up when the build closes.
      if (!c->awake_ && scene_->building()) continue;
      c->RunAwakeAndEnable();
    } else {
      c->RunDisable();
      // Deactivating the object also stops its components' routines; `SetEnabled` makes no such
      // call itself.
      Engine::Get().StopRoutines(*c);
    }
  }
  const size_t kids = children_.size();
  for (size_t i = 0; i < kids; ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_ && !child->destroyed_) child->PropagateActivation(nowActive);
  }
}

// A parent at (10, 0) with scale (2, 2) puts a child with local position (3, 1) at (16, 2).
void GameObject::WorldTransform(Vec2& position, Vec2& scale) const {
  if (!parent_) {
    position = localPosition;
    scale = localScale;
    return;
  }
  // From the root down, so that every sum is the one of the recursive definition:
  // position = parent position + parent scale * local position, scale = parent scale *
  // local scale.
  constexpr int kDepth = 32;
  const GameObject* chain[kDepth];
  int n = 0;
  const GameObject* top = this;
  for (; top && n < kDepth; top = top->parent_) chain[n++] = top;
  if (top) {
    // `top` is the first ancestor not in the chain; its transform is the start, and all 32 links
    // are applied to it.
    top->WorldTransform(position, scale);  // deeper than the chain holds
  } else {
    position = chain[n - 1]->localPosition;
    scale = chain[n - 1]->localScale;
    // The root is already in the start values, so it is dropped from the chain lest it be applied
    // twice.
    --n;
  }
  for (int i = n - 1; i >= 0; --i) {
    position = position + scale * chain[i]->localPosition;
    scale = scale * chain[i]->localScale;
  }
}

Vec2 GameObject::LossyScale() const {
  Vec2 p, s;
  WorldTransform(p, s);
  return s;
}

Vec2 GameObject::Position() const {
  Vec2 p, s;
  WorldTransform(p, s);
  return p;
}

void GameObject::SetPosition(Vec2 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 p = parent_->Position();
  Vec2 s = parent_->LossyScale();
  // Inverts `WorldTransform`: world (16, 2) under a parent at (10, 0) with scale (2, 2) gives (3,
  // 1). An axis with parent scale 0 gets 0, as it cannot be divided.
  localPosition = {s.x != 0.0f ? (world.x - p.x) / s.x : 0.0f, s.y != 0.0f ? (world.y - p.y) / s.y : 0.0f};
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (!child->destroyed_ && child->name == childName) return child.get();
  }
  return nullptr;
}

// Walks one name per level from this object's children. An empty path returns this object, and a
// trailing slash is ignored.
GameObject* GameObject::Find(std::string_view relativePath) const {
  const GameObject* current = this;
  while (!relativePath.empty()) {
    size_t slash = relativePath.find('/');
    std::string_view part = relativePath.substr(0, slash);
    current = current->FindChild(part);
    if (!current) return nullptr;
    if (slash == std::string_view::npos) break;
    relativePath.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

// Starts with the root's own name, which `Find` called on the root does not expect.
std::string GameObject::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner must be set before `OnAttached`, which may reach the object or scene through it.
  c->owner_ = this;
  c->Refresh();
  // Cached lookups may no longer hold once a component is added.
  lookups_.clear();
  components_.push_back(std::move(component));
  c->OnAttached();
  scene_->Register(c);
}

// Marks the whole subtree and stops its routines, but runs no hooks and frees nothing here.
// `RunDestroy` does not test `destroyed_`, so the closing hooks can still run afterwards.
void GameObject::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  activeInHierarchy_ = false;
  lookups_.clear();
  for (const auto& c : components_) {
    c->destroyed_ = true;
    c->live_ = false;
    Engine::Get().StopRoutines(*c);
  }
  for (const auto& child : children_) child->MarkDestroyed();
}

}  // namespace engine
