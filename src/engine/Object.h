#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Scene;

// What a timed routine waits for before it resumes.
struct Wait {
  enum class Kind { NextFrame, Seconds, Done };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;

  static Wait NextFrame() { return {Kind::NextFrame, 0.0f}; }
  static Wait Seconds(float s) { return {Kind::Seconds, s}; }
  static Wait Done() { return {Kind::Done, 0.0f}; }
};

// A timed routine: called once when started and then each time its wait is over, until it
// returns Wait::Done(). Keep its state in captured variables.
using Routine = std::function<Wait()>;
using RoutineId = uint64_t;

// A behaviour attached to a scene object. The engine calls the hooks in this order:
// Awake and OnEnable when the object first becomes active (at once, or after the scene or
// template it belongs to is complete); Start before the component's first frame; Update
// every frame; LateUpdate after every frame; OnTriggerEnter when a moving body touches a
// trigger zone; OnDisable when it stops being active and enabled; OnDestroy when removed.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The defaults mark the component as one without that hook, so the frame loop stops
  // calling it: an override must not call them.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  // An Update or LateUpdate with nothing more to do calls these, and is not called again.
  void StopUpdates() { noUpdate_ = true; }
  void StopLateUpdates() { noLateUpdate_ = true; }
  // Calls Update every frame again after StopUpdates.
  void ResumeUpdates();
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  inline bool IsActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  // Starts a timed routine owned by this component; its first step runs at once.
  // Routines stop when the object is deactivated or removed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  // Called when the component is attached to its object, before Awake.
  virtual void OnAttached() {}

  void RunAwakeAndEnable();
  void RunDisable();
  void RunDestroy();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool onEnableCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool destroyCalled_ = false;
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  // Enabled, not removed, and its object active in the hierarchy: kept up to date by every
  // change of the three, because the frame loop asks it of every component.
  bool live_ = false;
  void Refresh();
  uint64_t seq_ = 0;  // creation order in the scene
};

// A node of a scene: name, tag, children, an active flag, a transform and components.
//
// Positions are relative to the parent's position and scaled by the parent's scale. World
// objects use scene units with y up; objects below a Canvas use view pixels (480 x 800,
// origin top left, y down). `size` is the object's rectangle (units or pixels) around its
// position, placed by `pivot` (0,0 = left/bottom in the world, left/top on a canvas).
// `rotation` (degrees, counter-clockwise) turns only the object's own picture.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;

  Vec2 localPosition;
  Vec2 localScale{1.0f, 1.0f};
  float rotation = 0.0f;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  // Creates a child object. Inside a scene build or a template, its components wake up
  // with the rest; otherwise at once when the child is active.
  GameObject& CreateChild(std::string childName);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool destroyed() const { return destroyed_; }
  bool IsUI() const;  // below a Canvas

  Vec2 Position() const;
  void SetPosition(Vec2 world);
  Vec2 LossyScale() const;
  // Both at once, in one walk up the parents (the same sums as the two above).
  void WorldTransform(Vec2& position, Vec2& scale) const;

  // The child at a relative path ("Panel/Buy"), active or not; nullptr when absent.
  GameObject* Find(std::string_view relativePath) const;
  GameObject* FindChild(std::string_view childName) const;
  // Names from the scene root down, joined with "/".
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    // Components are asked for far more often than they change, so each kind asked for is
    // remembered (a miss too) until a component is added or the object is removed.
    const std::type_info* kind = &typeid(T);
    for (const auto& [k, found] : lookups_) {
      if (k == kind) return static_cast<T*>(found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
    }
    lookups_.emplace_back(kind, static_cast<void*>(found));
    return found;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (child->destroyed_) continue;
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) {
      if (!child->destroyed_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  GameObject(Scene& scene, GameObject* parent, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void PropagateActivation(bool nowActive);
  void SetHierarchyActive(bool active);
  void MarkDestroyed();

  Scene* scene_;
  GameObject* parent_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  // Active here and in every parent: kept up to date by SetActive, so that the frame loop
  // can ask it of every component cheaply.
  bool activeInHierarchy_ = true;

 public:
  // Set by a Canvas component on its object: everything below lives in view pixels.
  bool isCanvas = false;
};

inline bool Component::IsActiveAndEnabled() const { return live_; }

inline void Component::Refresh() { live_ = enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

}  // namespace engine
