/*
 * Builds a Timeline from a content value: spans of activity, placed animation clips, keyed tracks,
 * sounds and signals. ReadTimeline takes the length first, because tracks may spread their keys
 * over it, and settles it last, because without a given length it is the end of whatever was read.
 * The helpers each turn one entry into its part of the timeline, and those that load clips refuse
 * a missing one, which lets EndOfContents ask every clip for its length.
 */
#include <algorithm>

#include "engine/animation/Timeline.h"
#include "engine/animation/assets/ClipReader.h"
#include "engine/assets/AssetKind.h"

namespace pelluna {
namespace {

/// A time alone (from then on), [from, to], or a list of such pairs.
Timeline::Activation ReadActivation(const ContentValue& entry) {
  Timeline::Activation activation{entry.key, {}};
  // The first item tells a list of pairs from a single pair: [[0, 1], [2, 3]] gives two spans, [0,
  // 1] gives one.
  const bool several = entry.IsList() && !entry.items.empty() && entry.items[0].IsList();
  for (const ContentValue& span : several ? entry.items : std::vector{entry}) {
    // A lone 3 becomes the span from 3 to infinity.
    const Vector2 times = span.IsList() ? span.AsVector2() : Vector2(span.AsFloat(), Math::kInfinity);
    // Written as a negation so that NaN fails too. [2, 2] is refused, as a span may not be empty.
    if (!(times.x >= 0 && times.y > times.x)) span.Fail("A span must end after it begins");
    activation.spans.push_back({times.x, times.y});
  }
  return activation;
}

template <class T>
Ref<T> ReadRequired(const ContentValue& value, AssetContext& context) {
  Ref<T> asset = context.Load<T>(value);
  if (!asset) value.Fail("A clip is missing here");
  return asset;
}

/// The settings beside `clip` in a map, if the entry is written that way instead of as the clip alone.
bool HasSettings(const ContentValue& entry) { return entry.IsMap() && entry.Find("clip"); }

// The entries' keys are start times. A map without `clip` is passed on whole as the clip itself.
Timeline::Animation ReadAnimation(const ContentValue& object, AssetContext& context) {
  Timeline::Animation animation{object.key, {}};
  for (const ContentValue& entry : object.AsMap()) {
    Timeline::PlacedClip& placed = animation.clips.emplace_back();
    placed.start = TimeKey(entry);
    placed.clip = ReadRequired<AnimationClip>(HasSettings(entry) ? entry["clip"] : entry, context);
    // Without settings the fade keeps the default of PlacedClip.
    if (!HasSettings(entry)) continue;
    entry.AllowKeys({"clip", "fade"});
    placed.fade = entry.Get("fade", 0.0f);
  }
  // Puts the clips in order of their starts, however they were written; those with equal starts
  // keep their order.
  std::stable_sort(animation.clips.begin(), animation.clips.end(), [](auto& a, auto& b) { return a.start < b.start; });
  return animation;
}

// The start is passed in because it is the key of an entry that may list several sounds, all
// beginning then.
Timeline::Sound ReadSound(float start, const ContentValue& value, AssetContext& context) {
  Timeline::Sound sound{.start = start,
                        .clip = ReadRequired<AudioClip>(HasSettings(value) ? value["clip"] : value, context)};
  if (HasSettings(value)) {
    value.AllowKeys({"clip", "volume", "group"});
    sound.volume = value.Get("volume", 1.0f);
    sound.group = value.Get("group", String());
  }
  return sound;
}

// Takes the last signal for the latest, so the signals must be in order of time. An empty timeline
// ends at 0.
float EndOfContents(const Timeline& timeline) {
  float end = timeline.signals.empty() ? 0 : timeline.signals.back().time;
  for (const Timeline::Activation& activation : timeline.activations) {
    // An open span counts only by its beginning, or the length would be infinite. With a span from
    // 3 on and a clip of 4 seconds placed at 2, the end is 6.
    for (const Timeline::Span& span : activation.spans) end = std::max(end, std::isinf(span.to) ? span.from : span.to);
  }
  for (const Timeline::Animation& animation : timeline.animations) {
    for (const Timeline::PlacedClip& placed : animation.clips) end = std::max(end, placed.start + placed.clip->length);
  }
  for (const Timeline::Sound& sound : timeline.sounds) end = std::max(end, sound.start + sound.clip->Length());
  return end;
}

Ref<Asset> ReadTimeline(const ContentValue& value, AssetContext& context) {
  value.AllowKeys({"length", "frameRate", "active", "clips", "ease", "tracks", "sounds", "signals"});
  // An absent key gives no entries, so the loops below need no check of their own.
  const auto entriesOf = [&](std::string_view name) {
    return value.Find(name) ? value[name].AsMap() : std::vector<ContentValue>();
  };
  const auto timeline = New<Timeline>();
  timeline->length = value.Get("length", 0.0f);
  timeline->frameRate = value.Get("frameRate", timeline->frameRate);
  // A length of 0 passes, as it stands for an absent key until the end of this function. NaN fails
  // both tests.
  if (!(timeline->length >= 0 && timeline->frameRate > 0)) value.Fail("Length and frame rate must be positive");

  for (const ContentValue& entry : entriesOf("active")) timeline->activations.push_back(ReadActivation(entry));
  for (const ContentValue& entry : entriesOf("clips")) timeline->animations.push_back(ReadAnimation(entry, context));
  if (const ContentValue* tracks = value.Find("tracks")) {
    const auto clip = New<AnimationClip>();
    // Lends the clip the timeline's length for ReadTracks to spread listed keys over; afterwards
    // the clip is cut to its last key, so that EndOfContents measures the keys themselves.
    clip->length = timeline->length;
    ReadTracks(*tracks, value.Find("ease"), *clip, context);
    clip->length = clip->LastKeyTime();
    timeline->animations.push_back({"", {{.clip = clip}}});
  }
  for (const ContentValue& entry : entriesOf("sounds")) {
    for (const ContentValue& sound : OneOrMore(entry))
      timeline->sounds.push_back(ReadSound(TimeKey(entry), sound, context));
  }
  if (const ContentValue* signals = value.Find("signals")) timeline->signals = ReadCues(*signals);

  // Asks for the key and not the value, so a written length of 0 is kept. A given length is
  // checked against the signals alone; clips, sounds and spans may run past it.
  if (!value.Find("length")) {
    timeline->length = EndOfContents(*timeline);
  } else if (!timeline->signals.empty() && timeline->signals.back().time > timeline->length) {
    value["signals"].Fail("A signal lies past the end of the timeline");
  }
  return timeline;
}

const AssetKindRegistration kTimelines(
    {.name = "timeline", .type = typeid(Timeline), .extensions = {".timeline.yaml"}, .fromValue = &ReadTimeline});

}  // namespace
}  // namespace pelluna
