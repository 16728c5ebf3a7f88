// Scene tree operations. Lifecycle calls (Awake, OnEnable, OnDisable, OnDestroy) happen here
// as objects are created, shown, hidden and removed.
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {
// Keeps objects in a tree of unique_ptr ownership, where moving one means detaching it from its
// parent or scene and inserting it elsewhere. Whether an object is active is cached and pushed
// down to its children by RefreshActive, which also fires the lifecycle callbacks. While a scene
// is being built those callbacks are held back, and AwakeRecursive makes the ones still owed. The
// awoken_ and enabledCalled_ flags keep Awake to one call and OnEnable and OnDisable in pairs.
// Positions are computed on demand through the chain of parents.
constexpr Vec2 kCanvasSize{1920, 1080};

// Splits at the first slash: "a/b/c" gives "a" and "b/c". Without a slash the rest is empty, which
// FindChild takes as having arrived.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  auto slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

bool BuildingScene() { return Engine::Get().scenes().Building(); }

// Collects parents before children and includes inactive objects; a destroyed object hides its
// whole subtree.
void CollectByName(GameObject& object, std::string_view name, std::vector<GameObject*>& out) {
  if (object.IsDestroyed()) return;
  if (object.name() == name) out.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectByName(*object.GetChild(i), name, out);
}

GameObject* FindTag(GameObject& object, std::string_view tag) {
  if (object.IsDestroyed()) return nullptr;
  if (object.tag == tag && object.activeInHierarchy()) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (auto* found = FindTag(*object.GetChild(i), tag)) return found;
  return nullptr;
}

// Turns an anchor, given as a fraction of the parent's rectangle, into a point in the parent's
// local space. A root is anchored to the canvas, so (0.5, 0.5) gives (960, 540).
Vec2 AnchorPointIn(const GameObject* parent, Vec2 anchor) {
  if (!parent) return {anchor.x * kCanvasSize.x, anchor.y * kCanvasSize.y};
  Vec2 min = parent->transform.RectMin();
  return {min.x + anchor.x * parent->transform.size.x, min.y + anchor.y * parent->transform.size.y};
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children go first so nothing outlives what it points at.
  children_.clear();
  components_.clear();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // During a build only the flag changes, so no behaviour wakes in a half-made tree.
    if (!BuildingScene()) {
      for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour) continue;
        if (now) {
          // Awake waits for the first time the object becomes active and is not repeated on later
          // showings.
          if (!behaviour->awoken_) {
            behaviour->awoken_ = true;
            behaviour->Awake();
          }
          if (behaviour->enabled_ && !behaviour->enabledCalled_) {
            behaviour->enabledCalled_ = true;
            behaviour->OnEnable();
          }
        } else if (behaviour->enabledCalled_) {
          behaviour->enabledCalled_ = false;
          behaviour->OnDisable();
        }
      }
    }
  }
  // Passes the field rather than `now`, because a callback above may have switched this object
  // again.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Backs out of dead ends: for "A/B" with two children named A, the second is tried if the first
// has no B. An empty path returns the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<GameObject*>(this);
  auto [first, rest] = SplitFirst(path);
  for (const auto& child : children_) {
    if (child->destroyRequested_ || child->name_ != first) continue;
    if (auto* found = child->FindChild(rest)) return found;
  }
  return nullptr;
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  InsertChild(std::move(child), children_.size());
  return ref;
}

// Parent and scene are set before RefreshActive, so callbacks fired by the insertion already see
// the new place. An index past the end appends.
void GameObject::InsertChild(std::unique_ptr<GameObject> child, std::size_t index) {
  child->parent_ = this;
  child->SetSceneRecursive(scene_);
  GameObject& ref = *child;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), std::move(child));
  ref.RefreshActive(activeInHierarchy_);
}

// Hands ownership to the caller, so dropping the result destroys the whole subtree. The active
// flag stays as it was, which is why a move between two active parents fires no callbacks. Returns
// null if no owner holds the object.
std::unique_ptr<GameObject> GameObject::Detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    auto self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
  }
  if (scene_) return scene_->DetachRoot(this);
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent) {
  auto& engine = Engine::Get();
  if (engine.InWalk()) {
    // Both objects are watched, since either may be freed before the deferred call runs.
    auto alive = AliveToken();
    auto parentAlive = newParent ? newParent->AliveToken() : std::weak_ptr<void>{};
    engine.Defer([this, newParent, alive, parentAlive] {
      if (!alive.expired() && (!newParent || !parentAlive.expired())) SetParent(newParent);
    });
    return;
  }
  // Checked before detaching, because a loop would leave the subtree owned only by itself. The
  // climb starts at newParent, so an object is also refused as its own parent.
  for (auto* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
      return;
    }
  }
  // With no new parent the object becomes the last root of the scene it is in.
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  auto self = Detach();
  if (!self) return;
  if (newParent) {
    newParent->InsertChild(std::move(self), newParent->children_.size());
  } else if (targetScene) {
    targetScene->InsertRoot(std::move(self), targetScene->roots_.size());
  }
}

// An object without a parent must be in a scene, whose root list is then searched.
std::size_t GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& engine = Engine::Get();
  if (engine.InWalk()) {
    auto alive = AliveToken();
    engine.Defer([this, index, alive] {
      if (!alive.expired()) SetSiblingIndex(index);
    });
    return;
  }
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  std::size_t from = GetSiblingIndex();
  // The index is the final position, counted after removal: in A, B, C, D, moving A to 2 gives B,
  // C, A, D. Larger values mean last place.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  auto* behaviour = dynamic_cast<Behaviour*>(component.get());
  components_.push_back(std::move(component));
  // On an inactive object Awake is left to RefreshActive, and during a build to AwakeRecursive.
  if (!behaviour || BuildingScene() || !activeInHierarchy_) return;
  behaviour->awoken_ = true;
  behaviour->Awake();
  // Awake may have disabled the behaviour, hidden the object, or hidden and shown it again, in
  // which case OnEnable has already run.
  if (behaviour->enabled_ && activeInHierarchy_ && !behaviour->enabledCalled_) {
    behaviour->enabledCalled_ = true;
    behaviour->OnEnable();
  }
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Wakes every behaviour on the object before enabling any, so OnEnable can rely on its neighbours'
// Awake. RefreshActive instead finishes one component at a time.
void GameObject::AwakeRecursive() {
  if (!activeInHierarchy_ || destroyRequested_) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (!behaviour || behaviour->awoken_) continue;
    behaviour->awoken_ = true;
    behaviour->Awake();
  }
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (!behaviour || !behaviour->enabled_ || behaviour->enabledCalled_ || !activeInHierarchy_) continue;
    behaviour->enabledCalled_ = true;
    behaviour->OnEnable();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeRecursive();
}

void GameObject::NotifyDestroyRecursive() {
  // Marked before any callback, so searches skip the object and further Destroy calls on it do
  // nothing. Its memory stays until ApplyDueDestroys detaches it.
  destroyRequested_ = true;
  Engine::Get().routines().StopAll(*this);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (!behaviour) continue;
    behaviour->CancelInvoke();
    if (behaviour->enabledCalled_) {
      behaviour->enabledCalled_ = false;
      behaviour->OnDisable();
    }
    // A behaviour that never woke gets no OnDestroy.
    if (behaviour->awoken_) behaviour->OnDestroy();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroyRecursive();
}

// Builds a detached copy and links it by hand, so no callback fires until it is inserted.
std::unique_ptr<GameObject> GameObject::CloneTree() const {
  auto copy = std::make_unique<GameObject>(name_);
  copy->tag = tag;
  copy->transform = transform;
  copy->activeSelf_ = activeSelf_;
  // Starting as inactive makes insertion under an active parent count as a change, which is what
  // wakes the copy.
  copy->activeInHierarchy_ = false;
  for (const auto& component : components_) {
    auto cloned = component->Clone();
    cloned->owner_ = copy.get();
    copy->components_.push_back(std::move(cloned));
  }
  for (const auto& child : children_) {
    if (child->destroyRequested_) continue;
    auto clonedChild = child->CloneTree();
    clonedChild->parent_ = copy.get();
    copy->children_.push_back(std::move(clonedChild));
  }
  return copy;
}

RoutineId GameObject::StartRoutine(Routine routine) { return Engine::Get().routines().Start(*this, std::move(routine)); }
void GameObject::StopRoutine(RoutineId id) { Engine::Get().routines().Stop(id); }
void GameObject::StopAllRoutines() { Engine::Get().routines().StopAll(*this); }

Affine GameObject::LocalMatrix() const {
  Vec2 origin = AnchorPointIn(parent_, transform.anchor) + transform.position;
  float radians = transform.rotationZ * std::numbers::pi_v<float> / 180.f;
  // A turn about the vertical axis is drawn as a narrowing: 60 degrees halves the width, 90 leaves
  // none and 180 mirrors it.
  float squeeze = std::cos(transform.rotationY * std::numbers::pi_v<float> / 180.f);
  float sx = transform.scale.x * squeeze, sy = transform.scale.y;
  float cs = std::cos(radians), sn = std::sin(radians);
  // Scales first, then rotates, then moves: with scale 2 and a rotation of 90, the local point (1,
  // 0) lands at (0, 2) from the origin.
  return {cs * sx, -sn * sy, origin.x, sn * sx, cs * sy, origin.y};
}

Affine GameObject::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec2 GameObject::WorldPosition() const { return WorldMatrix().Apply({0, 0}); }

void GameObject::SetWorldPosition(Vec2 canvasPoint) {
  Vec2 inParent = parent_ ? parent_->WorldMatrix().Inverse().Apply(canvasPoint) : canvasPoint;
  // Undoes the origin sum in LocalMatrix: for a root anchored at (0.5, 0.5), canvas point (1000,
  // 600) gives position (40, 60).
  transform.position = inParent - AnchorPointIn(parent_, transform.anchor);
}

// Takes the point back into local space, so a rotated rectangle is tested exactly; its edges count
// as inside.
bool GameObject::Contains(Vec2 canvasPoint) const {
  Vec2 local = WorldMatrix().Inverse().Apply(canvasPoint);
  Vec2 min = transform.RectMin(), max = transform.RectMax();
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

Box GameObject::CanvasBounds() const {
  const Affine world = WorldMatrix();
  const Vec2 min = transform.RectMin(), max = transform.RectMax();
  // All four corners are needed, since under rotation any of them may be the outermost: a square
  // of side 100 turned by 45 degrees has a box about 141 wide.
  const Vec2 corners[] = {world.Apply(min), world.Apply({max.x, min.y}), world.Apply(max), world.Apply({min.x, max.y})};
  Box box{corners[0], corners[0]};
  for (Vec2 c : corners) {
    box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
    box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
  }
  return box;
}

std::vector<GameObject*> GameObject::FindAllByName(std::string_view name) {
  std::vector<GameObject*> found;
  for (Scene* scene : Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots()) CollectByName(*root, name, found);
  // Active objects come first and keep their order, so Find prefers a visible match over a hidden
  // namesake.
  std::stable_partition(found.begin(), found.end(), [](GameObject* o) { return o->activeInHierarchy(); });
  return found;
}

// The first name may match at any depth, even after a leading slash. If the rest of the path fails
// under one candidate, the next is tried.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  auto [first, rest] = SplitFirst(nameOrPath);
  for (GameObject* candidate : FindAllByName(first))
    if (auto* found = candidate->FindChild(rest)) return found;
  return nullptr;
}

// Still returns null on failure, but logs it and records the name in the scenes' missing_ list.
GameObject* GameObject::Require(std::string_view nameOrPath) {
  GameObject* found = Find(nameOrPath);
  if (!found) {
    Log::Error("no loaded scene has an object \"" + std::string(nameOrPath) +
               "\"; was it renamed or removed from the layout?");
    Engine::Get().scenes().missing_.emplace_back(nameOrPath);
  }
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (Scene* scene : Engine::Get().scenes().LoadedScenes())
    for (const auto& root : scene->roots())
      if (auto* found = FindTag(*root, tag)) return found;
  return nullptr;
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  auto copy = original.CloneTree();
  GameObject& ref = *copy;
  if (parent) {
    parent->InsertChild(std::move(copy), parent->children_.size());
  } else {
    Scene* scene = Engine::Get().scenes().ActiveScene();
    if (!scene) scene = &Engine::Get().scenes().PersistentScene();
    scene->InsertRoot(std::move(copy), scene->roots_.size());
  }
  // Insertion under a parent normally wakes the copy already, and those behaviours are skipped
  // here. During a build this call is what wakes them.
  ref.AwakeRecursive();
  return ref;
}

void GameObject::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyRequested_) return;
  auto& engine = Engine::Get();
  // The delay runs in scaled time and a negative one counts as zero. Repeated calls merge in
  // RequestDestroy.
  engine.RequestDestroy(object, engine.clock().Time() + std::max(0.f, delay));
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warn("DontDestroyOnLoad only keeps root objects; '" + object->name_ + "' has a parent");
    return;
  }
  // The move to the persistent scene happens at the next load, so a scene being built or
  // walked keeps its list of roots intact.
  object->keepOnLoad_ = true;
}

}  // namespace engine
