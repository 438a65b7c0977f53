// The host's live selection sets by name, the previous selection, and the conversions
// between entity names and object ids that every selection call shares.
#pragma once
#include <array>
#include <vector>
#include "zvcore_result.h"
#include "zvdb_object_id.h"

namespace zvcore {

using EntityName = std::array<long long, 2>;
using EntityList = std::vector<EntityName>;

EntityName entityNameOf(const ZvDbObjectId& id);
EntityList entityNamesOf(const std::vector<ZvDbObjectId>& ids);
// The entity's id when the name belongs to a live database; a null id otherwise.
ZvDbObjectId idOfEntityName(const EntityName& name);
bool isEmptyName(const long long* name);
// Whether the name is an entity's of a live drawing, whether or not someone holds it open;
// an erased one counts only when erasedToo.
bool namesEntity(const EntityName& name, bool erasedToo);
// Entities that are in the drawing now (not erased, not rolled back, whether or not
// someone holds them open), in order.
EntityList existingEntities(const EntityList& entities);

class SelectionSets {
 public:
  static SelectionSets& instance();

  // A new live set holding entities; its name is written to name.
  void create(const EntityList& entities, zv_name name);
  // The set's entities, or null for a freed or unknown name.
  EntityList* find(const long long* name);
  bool free(const long long* name);
  int liveCount() const { return static_cast<int>(sets_.size()); }
  // The set made most recently that is still alive, or null.
  const EntityList* newest() const;

  // What the last completed selection request selected, for the P response.
  void rememberPrevious(const EntityList& entities) { previous_ = entities; }
  const EntityList& previous() const { return previous_; }

  void clear();

 private:
  struct Set {
    long long number;
    EntityList entities;
  };
  std::vector<Set> sets_;  // in the order they were made
  EntityList previous_;
  long long nextNumber_ = 1;
};

}  // namespace zvcore
