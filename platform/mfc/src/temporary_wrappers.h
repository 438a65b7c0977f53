// Non-owning wrapper objects for handles that belong to somebody else, one per handle,
// kept until the handle is gone and the next idle clean-up runs.
#pragma once
#include <memory>
#include <unordered_map>

template <class Handle, class Object>
class TemporaryWrappers {
 public:
  // The wrapper of handle; a new one is made by makeWrapper(handle) on first use.
  template <class Make>
  Object* wrap(Handle handle, Make makeWrapper) {
    auto found = m_wrappers.find(handle);
    if (found != m_wrappers.end()) return found->second.get();
    return m_wrappers.emplace(handle, makeWrapper(handle)).first->second.get();
  }

  // Drops the wrappers whose handle stillExists(handle) denies.
  template <class StillExists>
  void dropDead(StillExists stillExists) {
    for (auto it = m_wrappers.begin(); it != m_wrappers.end();)
      it = stillExists(it->first) ? std::next(it) : m_wrappers.erase(it);
  }

 private:
  std::unordered_map<Handle, std::unique_ptr<Object>> m_wrappers;
};
