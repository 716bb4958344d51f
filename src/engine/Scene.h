#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Engine;
class TriggerZone;

// A template builds one object tree in a scene (the customer, a car, ...). Instantiate
// lets the caller set fields on the new tree before its components wake up.
using Prefab = std::function<GameObject&(Scene&)>;

// How world units map to the 480 x 800 view.
struct Camera {
  Vec2 center{0.0f, 0.0f};
  float pixelsPerUnit = 80.0f;
  Color background = Color::Hex("#4FB3F6");
};

class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  Camera camera;

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // An object by its path from the scene root ("Canvas/KaufMenu/more"), active or not.
  GameObject* Find(std::string_view path) const;

  // Builds an object from a template at a world position, lets `configure` set its fields,
  // then wakes its components.
  GameObject& Instantiate(const Prefab& prefab, Vec2 position, const std::function<void(GameObject&)>& configure = {});

  // Removes an object and its children at the end of the frame; from now on it is
  // invisible to lookups, updates and contacts.
  void Destroy(GameObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (c->destroyed_) continue;
      if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }

  // While a build is open, new components wait; when the outermost build closes, every
  // waiting component on an active object gets Awake and OnEnable, in creation order.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // Every live component, in creation order (the order of Start, Update and LateUpdate).
  const std::vector<Component*>& components() const { return components_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class TriggerZone;
  friend class Component;

  void Register(Component* component);
  void RemoveDestroyed();
  // Drops started, removed and hook-less components from the frame loop's lists.
  void Compact();
  void NoteStartChange() { ++startChanges_; }
  // A component has started: it joins the Update and LateUpdate lists.
  void Started(Component* component);
  // A started component wants its Update again (it stopped it before).
  void Relist(Component* component);
  void DestroyAll();

  Engine* engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
  // The frame loop's work, each in creation order: components still to start, and the
  // started ones that (as far as is known) have an Update or a LateUpdate.
  std::vector<Component*> unstarted_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  bool needsCompact_ = false;  // an entry of any list may be gone
  bool startedSome_ = false;   // only entries of unstarted_ may be gone
  // Counts what may let a waiting component start (a new, woken, enabled or activated
  // one), so that the frame's Start pass can be skipped while nothing changed.
  uint64_t startChanges_ = 0;
  uint64_t nextSeq_ = 0;
  uint64_t startCheckedAt_ = ~0ULL;
  // Objects removed since the last removal pass whose parent is not removed with them.
  std::vector<GameObject*> destroyedTops_;
  std::vector<Component*> pendingWake_;
  std::vector<TriggerZone*> triggerZones_;
  uint64_t triggerZonesChanged_ = 0;  // counts changes of the list
  bool hasDestroyed_ = false;
  int buildDepth_ = 0;
};

// Convenience for scene builders: an object with a component and a position.
inline GameObject& At(GameObject& o, Vec2 position) {
  o.localPosition = position;
  return o;
}

}  // namespace engine
