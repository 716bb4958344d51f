#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A connection to a signal: the listener stays connected while the connection lives. Scene
// builders keep theirs on a scene object, so a scene's listeners go with the scene.
class Connection {
 public:
  Connection() = default;
  Connection(void* signal, void (*disconnect)(void*, int), int id)
      : signal_(signal), disconnect_(disconnect), id_(id) {}
  Connection(Connection&& other) noexcept { *this = std::move(other); }
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Reset();
      signal_ = std::exchange(other.signal_, nullptr);
      disconnect_ = std::exchange(other.disconnect_, nullptr);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Reset(); }

  void Reset() {
    if (signal_ && disconnect_) disconnect_(signal_, id_);
    signal_ = nullptr;
    disconnect_ = nullptr;
  }

 private:
  void* signal_ = nullptr;
  void (*disconnect_)(void*, int) = nullptr;
  int id_ = 0;
};

// A typed list of listeners: the rules raise a signal, the presentation listens. Raising
// calls the listeners in the order they connected and allocates nothing; a listener may
// connect or disconnect others (and itself) while it runs.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Connection Connect(Listener listener) {
    const int id = nextId_++;
    entries_.push_back({id, std::make_unique<Listener>(std::move(listener))});
    return Connection(this, &Signal::DisconnectById, id);
  }

  void Raise(Args... args) {
    ++raising_;
    // Entries connected during the raise wait for the next one; the listeners stay where
    // they are when the list grows, since each lives in its own allocation.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Listener* listener = entries_[i].listener.get();
      if (listener) (*listener)(args...);
    }
    if (--raising_ == 0 && dirty_) Compact();
  }

  bool HasListeners() const {
    for (const Entry& e : entries_) {
      if (e.listener) return true;
    }
    return false;
  }

 private:
  struct Entry {
    int id;
    std::unique_ptr<Listener> listener;
  };

  static void DisconnectById(void* self, int id) {
    auto& s = *static_cast<Signal*>(self);
    for (Entry& e : s.entries_) {
      if (e.id != id) continue;
      if (s.raising_ > 0) {
        // The listener may be the one running: it is dropped once the raise is over.
        s.retired_.push_back(std::move(e.listener));
        s.dirty_ = true;
      } else {
        e.listener.reset();
        s.Compact();
      }
      return;
    }
  }

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    retired_.clear();
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Listener>> retired_;
  int nextId_ = 1;
  int raising_ = 0;
  bool dirty_ = false;
};
