/*
 * Implements the handle through which tweens are made, configured and stopped. Custom puts the new
 * tween into the shared list at once, and the settings write straight into that tween, so all
 * copies of a handle act on the same one. SetEase, SetDelay and the other plain settings need a
 * handle that is set, as does Finished, while the callback settings, Cancel, Pause, Resume and
 * Complete do nothing on an empty one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/RunningTween.h"

namespace pelluna {
namespace {

template <class Predicate>
void CancelWhere(Predicate matches) {
  const std::vector<Ref<RunningTween>>& all = RunningTween::All();
  // End leaves the list as it is, so the indices hold. It does release callbacks and reject
  // promises, which may add tweens; the count taken first leaves those out.
  for (size_t index = 0, count = all.size(); index < count; ++index) {
    if (matches(*all[index])) all[index]->End();
  }
}

}  // namespace

Tween Tween::Custom(Owner target, float seconds, std::function<Step()> begin) {
  return Tween(RunningTween::All().emplace_back(New<RunningTween>(target.Object(), seconds, std::move(begin))));
}

void Tween::Cancel(const Weak<SceneObject>& object) {
  if (object) CancelWhere([&](const RunningTween& tween) { return tween.object == object; });
}

void Tween::CancelNamed(std::string_view name) {
  if (!name.empty()) CancelWhere([&](const RunningTween& tween) { return tween.name == name; });
}

void Tween::CancelAll() {
  CancelWhere([](const RunningTween&) { return true; });
}

bool Tween::IsTweening(const Weak<SceneObject>& object) {
  const std::vector<Ref<RunningTween>>& all = RunningTween::All();
  return object &&
         std::any_of(all.begin(), all.end(), [&](auto& tween) { return tween->object == object && tween->IsActive(); });
}

Tween Tween::SetEase(Ease ease) const {
  running->ease = ease;
  // A curve that is not empty takes precedence over the ease, so an earlier one has to go.
  running->curve = {};
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  running->curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  running->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::Loop(int count) const {
  running->pingPong = false;
  running->passCount = count < 0 ? kForever : std::max(count, 1);
  return *this;
}

Tween Tween::PingPong(int count) const {
  running->pingPong = true;
  // Each round is two passes: a count of 3 gives 6, and 0 is raised to one round, so 2.
  running->passCount = count < 0 ? kForever : 2 * std::max(count, 1);
  return *this;
}

Tween Tween::Unscaled() const {
  running->unscaled = true;
  return *this;
}

Tween Tween::SetName(std::string_view name) const {
  running->name = name;
  return *this;
}

Tween Tween::SetObject(const Weak<SceneObject>& object) const {
  running->object = object;
  return *this;
}

Tween Tween::OnStart(CallbackDelegate<> callback) const {
  // End has already run on an ended tween and would not clear a callback stored now, which could
  // then keep its owner alive as long as the handle.
  if (IsActive()) running->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(CallbackDelegate<> callback) const {
  if (IsActive()) running->onUpdate = callback.Weakly();
  return *this;
}

Tween Tween::OnComplete(CallbackDelegate<> callback) const {
  if (IsActive()) running->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return running && running->IsActive(); }

void Tween::Cancel() const {
  // The local reference keeps the tween alive through End, even if a released callback held this
  // very handle.
  if (const Ref<RunningTween> tween = running) tween->End();
}

void Tween::Pause() const {
  if (running) running->paused = true;
}

void Tween::Resume() const {
  if (running) running->paused = false;
}

void Tween::Complete() const {
  if (const Ref<RunningTween> tween = running) tween->Complete();
}

Promise<> Tween::Finished() const { return running->Finished(); }

Wait Tween::operator co_await() const {
  // Captures a copy, since the awaited handle may be a temporary. An empty handle counts as ended.
  return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace pelluna
