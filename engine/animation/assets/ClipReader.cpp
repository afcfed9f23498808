/*
 * Builds animation clips from parsed content. ReadClip reads the settings, then ReadTracks makes a
 * TrackReader for each entry of each object, which finds or adds the track and fills its curves,
 * and ReadCues turns the events into cues sorted by time. The clip's length and loop flag have to
 * be set before the tracks are read, because lists, waves and smooth loops depend on them.
 * Mistakes are reported through Fail on the value concerned, and the code after such a call relies
 * on its not returning.
 */
#include "engine/animation/assets/ClipReader.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/FieldValue.h"
#include "engine/assets/AssetKind.h"

namespace pelluna {
namespace {

using Target = AnimationTrack::Target;

// In the order of the words in ReadInterpolation, whose index is cast to this type.
enum class Interpolation { Smooth, Linear, Step };

Interpolation ReadInterpolation(const ContentValue* value, Interpolation fallback) {
  return value ? static_cast<Interpolation>(value->AsChoice({"smooth", "linear", "step"})) : fallback;
}

/// A looping curve that ends where it began flows through that point as through any other key.
Curve JoinedAtEnds(const Curve& curve, float length) {
  std::vector<Curve::Key> keys = curve.Keys();
  // Keys that do not span the whole length, or that end on another value, have no seam to smooth.
  // With fewer than three there is no key between the ends to take a slope from.
  if (keys.size() < 3 || keys.front().time != 0 || keys.back().time != length ||
      keys.front().value != keys.back().value)
    return curve;
  const Curve::Key& beforeLast = keys[keys.size() - 2];
  // The key before the last, moved back by one length, stands in front of the first. For keys at
  // 0, 1, 3 and 4 and a length of 4, the seam has keys at -1, 0 and 1, and the slope found at 0
  // serves both ends of the curve.
  Curve seam = {{beforeLast.time - length, beforeLast.value}, keys[0], keys[1]};
  seam.MakeSmooth();
  keys.front().outSlope = keys.back().inSlope = seam.Keys()[1].outSlope;
  Curve joined;
  for (const Curve::Key& key : keys) joined.AddKey(key);
  return joined;
}

/// Reads one entry of an object's map, such as `turn.x` or `Image.color`, into the track that it belongs to.
class TrackReader {
 public:
  TrackReader(const String& path, const ContentValue& entry, AnimationClip& clip, AssetContext& context)
      : entry(entry), clip(clip), context(context) {
    std::string_view name = entry.key;
    // Has to come before Identify, which expects the name without its part.
    SplitOffPart(name);
    AnimationTrack wanted{.path = path};
    Identify(name, wanted);
    // Points into the clip's vector of tracks, so this reader must be done before another one adds
    // a track.
    track = &FindOrAdd(wanted);
    blendedParts = track->field ? FieldValue::BlendedParts(Kind()) : track->target == Target::Active ? 0 : 3;
    // A whole value has part -1 and passes. `position.w` fails with 3 against 3, and `active.x`
    // with 0 against 0.
    if (part >= blendedParts) entry.Fail(fmt::format("'{}' has no such part", name));
  }

  // Takes a wave, a map from times to keys, a list of evenly spaced keys, or a single value that
  // becomes one key at 0. Only the curves of this entry's parts are set, so `position.x` and
  // `position.y` can be separate entries that fill one track.
  void Read(Interpolation interpolation) {
    if (entry.IsMap() && entry.Find("wave")) return ReadWave();
    std::array<Curve, 4> curves;
    const bool steps = blendedParts == 0 || interpolation == Interpolation::Step;
    const auto addKey = [&](float time, const ContentValue& value) {
      const Vector4 numbers = ReadValue(value);
      for (int index = FirstPart(); index < EndPart(); ++index) {
        // The infinite slope makes the key hold until the next one. MakeLinear and MakeSmooth are
        // skipped for such curves, as they set slopes of their own.
        curves[index].AddKey({time, numbers[index], 0, steps ? Math::kInfinity : 0});
      }
    };
    if (entry.IsMap()) {
      for (const ContentValue& key : entry.AsMap()) addKey(TimeKey(key), key);
    } else if (entry.IsList()) {
      RequireLength();
      // Blended keys span the clip from end to end; keys that jump each get an equal share of it.
      const auto gaps = static_cast<float>(std::max<size_t>(entry.items.size() - (steps ? 0 : 1), 1));
      float index = 0;
      for (const ContentValue& key : entry.items) addKey(clip.length * (index++ / gaps), key);
    } else {
      addKey(0, entry);
    }

    for (int index = FirstPart(); index < EndPart(); ++index) {
      Curve& curve = curves[index];
      if (!steps && interpolation == Interpolation::Linear) curve.MakeLinear();
      if (!steps && interpolation == Interpolation::Smooth) {
        curve.MakeSmooth();
        if (clip.loop) curve = JoinedAtEnds(curve, clip.length);
      }
      track->curves[index] = curve;
    }
  }

 private:
  ValueKind Kind() const { return track->field->type->kind; }
  int FirstPart() const { return std::max(part, 0); }
  // A value that cannot be blended has 0 blended parts but still needs the first curve, for its
  // number or the index of its choice.
  int EndPart() const { return part >= 0 ? part + 1 : std::max(blendedParts, 1); }

  void RequireLength() const {
    if (clip.length == 0) entry.Fail("Keys without times need the clip's length");
  }

  void SplitOffPart(std::string_view& name) {
    if (name.size() < 3 || name[name.size() - 2] != '.') return;
    const size_t found = std::string_view("xyzwrgba").find(name.back());
    if (found == std::string_view::npos) return;
    // Both sets of letters map to the same numbers: `Image.color.a` is found at 7, which gives
    // part 3 and leaves `Image.color`.
    part = static_cast<int>(found % 4);
    name.remove_suffix(2);
  }

  void Identify(std::string_view name, AnimationTrack& wanted) const {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
      constexpr Target kTargets[] = {Target::Position, Target::Rotation, Target::Scale, Target::Active};
      // The first four words set a value and the last three offset it. The remainder pairs them
      // up: `move` is 4 and becomes Position, `turn` 5 becomes Rotation, `grow` 6 becomes Scale.
      const int choice =
          entry.WithText(name).AsChoice({"position", "rotation", "scale", "active", "move", "turn", "grow"});
      wanted.target = kTargets[choice % 4];
      wanted.relative = choice >= 4;
      return;
    }
    wanted.target = Target::Field;
    wanted.componentType = TypeInfo::Find(name.substr(0, dot));
    if (!wanted.componentType) entry.Fail(fmt::format("There is no component '{}'", name.substr(0, dot)));
    wanted.field = wanted.componentType->FindField(name.substr(dot + 1));
    if (!wanted.field) entry.Fail(fmt::format("There is no field '{}'", name));
    if (!FieldValue::CanAnimate(wanted.field->type->kind)) entry.Fail(fmt::format("'{}' cannot be animated", name));
  }

  AnimationTrack& FindOrAdd(const AnimationTrack& wanted) const {
    for (AnimationTrack& existing : clip.tracks) {
      const bool same =
          existing.path == wanted.path && existing.target == wanted.target && existing.field == wanted.field;
      if (!same) continue;
      // A track has one `relative` flag for all its curves, so `position.x` and `move.y` cannot
      // share one.
      if (existing.relative != wanted.relative) entry.Fail("A clip cannot both set and offset the same part of a pose");
      return existing;
    }
    return clip.tracks.emplace_back(wanted);
  }

  Vector4 ReadValue(const ContentValue& value) const {
    const auto all = [](float number) { return Vector4(number, number, number, number); };
    // The number goes into all four places, so the caller finds it at whichever index the part
    // has.
    if (part >= 0) return all(value.AsFloat());
    if (track->target == Target::Active) return all(value.AsBool());
    if (!track->field) return {value.AsVector3(track->target == Target::Scale ? 1 : 0), 0};
    switch (Kind()) {
      case ValueKind::Bool: return all(value.AsBool());
      case ValueKind::Vector2: return {Vector3(value.AsVector2()), 0};
      case ValueKind::Vector3: return {value.AsVector3(), 0};
      case ValueKind::Vector4:
      case ValueKind::Rect: return value.AsVector4();
      case ValueKind::Color: return value.AsColor().ToVector4();
      case ValueKind::Enum: return all(ReadEnum(value));
      // Texts and assets are stored as choices of the track, and the curve holds the index. Two
      // text keys give 0 and 1, which Rig::Mix turns back into the choices. Each call adds an
      // entry, so a key must be read just once.
      case ValueKind::Text: return all(AddChoice({value.AsText(), nullptr}));
      case ValueKind::Asset: return all(AddChoice({nullptr, context.Load(value, *track->field->type->target)}));
      default: return all(value.AsFloat());
    }
  }

  float ReadEnum(const ContentValue& value) const {
    const std::optional<int64_t> number = track->field->type->names->Parse(value.AsText());
    if (!number) value.Fail(fmt::format("'{}' is no {}", value.AsText(), track->field->type->names->TypeName()));
    return static_cast<float>(*number);
  }

  float AddChoice(AnimationTrack::Choice choice) const {
    track->choices.push_back(std::move(choice));
    return static_cast<float>(track->choices.size() - 1);
  }

  // Samples a sine into keys with exact slopes, so that the curve between them follows the wave
  // closely.
  void ReadWave() {
    constexpr int kKeysPerCycle = 8;
    constexpr float kMostCycles = 100;
    entry.AllowKeys({"wave", "around", "cycles", "phase"});
    RequireLength();
    if (blendedParts == 0) entry.Fail("This value cannot follow a wave");
    const float cycles = entry.Get("cycles", 1.0f);
    // Written so that NaN fails too. The upper limit bounds the number of keys, at 8 to a cycle.
    if (!(cycles > 0 && cycles <= kMostCycles)) entry.Fail("A wave has between 0 and 100 cycles");
    const Vector4 height = ReadValue(entry["wave"]);
    // A scale swings around 1 by default, so `grow` with a wave of 0.1 runs between 0.9 and 1.1.
    // Other values swing around 0.
    const float neutral = track->target == Target::Scale ? 1 : 0;
    const Vector4 middle =
        entry.Find("around") ? ReadValue(entry["around"]) : Vector4(neutral, neutral, neutral, neutral);
    const float rate = 2 * Math::kPi * cycles / clip.length;
    // 1.5 cycles give 12 gaps and 13 keys; over a length of 3 they are 0.25 seconds apart.
    // Rounding up keeps at least one gap for a small fraction of a cycle.
    const int gaps = Math::CeilToInt(cycles * kKeysPerCycle);
    for (int key = 0; key <= gaps; ++key) {
      const float time = clip.length * static_cast<float>(key) / static_cast<float>(gaps);
      // The phase counts in cycles: 0.25 starts the wave at its peak.
      const float angle = rate * time + 2 * Math::kPi * entry.Get("phase", 0.0f);
      for (int index = FirstPart(); index < EndPart(); ++index) {
        // The derivative of the sine below, with respect to time.
        const float slope = height[index] * rate * std::cos(angle);
        track->curves[index].AddKey({time, middle[index] + height[index] * std::sin(angle), slope, slope});
      }
    }
  }

  const ContentValue& entry;
  AnimationClip& clip;
  AssetContext& context;
  AnimationTrack* track = nullptr;
  int part = -1;  ///< -1 for the whole value.
  int blendedParts = 0;
};

// Splits a call such as `Door/Hinge.Open(fast)` into the path `Door/Hinge`, the operation `Open`
// and the constant `fast`. The bracket is cut off first, so that the dot in `SetSpeed(0.5)` is not
// taken for the end of a path.
Cue ReadCue(float time, const ContentValue& value) {
  Cue cue{.time = time};
  std::string_view text = value.AsText();
  if (const size_t open = text.find('('); open != std::string_view::npos) {
    if (!text.ends_with(')')) value.Fail("The closing bracket is missing");
    // Empty brackets leave the constant unset: in `Open()` the bracket is at 4 and the size is 6.
    if (open + 2 < text.size()) cue.constant = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  if (dot != std::string_view::npos) cue.path = text.substr(0, dot);
  // Without a dot, `npos + 1` wraps around to 0 and the whole text is the operation.
  cue.operation = text.substr(dot + 1);
  // The object that will receive the call is not known yet, so the name is checked against all
  // component types.
  const auto& classes = TypeInfo::All();
  if (std::none_of(classes.begin(), classes.end(),
                   [&](const TypeInfo* type) { return type->HasOperation(cue.operation); })) {
    value.Fail(fmt::format("No component has an operation '{}'", cue.operation));
  }
  return cue;
}

Ref<Asset> ReadClip(const ContentValue& value, AssetContext& context) {
  value.AllowKeys({"name", "length", "loop", "ease", "tracks", "events"});
  const auto clip = New<AnimationClip>();
  if (const ContentValue* name = value.Find("name")) clip->SetName(name->AsText());
  clip->length = value.Get("length", 0.0f);
  clip->loop = value.Get("loop", false);
  if (!(clip->length >= 0)) value.Fail("A length cannot be negative");
  if (const ContentValue* tracks = value.Find("tracks")) ReadTracks(*tracks, value.Find("ease"), *clip, context);
  if (const ContentValue* events = value.Find("events")) clip->events = ReadCues(*events);

  // The cues are sorted, so the last one is the latest.
  const float lastEvent = clip->events.empty() ? 0 : clip->events.back().time;
  if (!value.Find("length")) {
    // Without a given length the clip lasts until its last key or event, whichever is later.
    clip->length = std::max(clip->LastKeyTime(), lastEvent);
  } else if (lastEvent > clip->length) {
    value["events"].Fail("An event lies past the end of the clip");
  }
  return clip;
}

const AssetKindRegistration kClips(
    {.name = "clip", .type = typeid(AnimationClip), .extensions = {".clip.yaml"}, .fromValue = &ReadClip});

}  // namespace

void ReadTracks(const ContentValue& objects, const ContentValue* ease, AnimationClip& clip, AssetContext& context) {
  const Interpolation general = ReadInterpolation(ease, Interpolation::Smooth);
  for (const ContentValue& object : objects.AsMap()) {
    // An object's own `ease` overrides the clip's. It sits among the entries, so the loop below
    // has to pass over it.
    const Interpolation interpolation = ReadInterpolation(object.Find("ease"), general);
    for (const ContentValue& entry : object.AsMap()) {
      if (entry.key != "ease") TrackReader(object.key, entry, clip, context).Read(interpolation);
    }
  }
}

std::vector<Cue> ReadCues(const ContentValue& times) {
  std::vector<Cue> cues;
  for (const ContentValue& entry : times.AsMap()) {
    for (const ContentValue& call : OneOrMore(entry)) cues.push_back(ReadCue(TimeKey(entry), call));
  }
  // Stable, so that calls at the same time keep the order in which they were written.
  std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
  return cues;
}

float NumberKey(const ContentValue& entry) { return entry.WithText(entry.key).AsFloat(); }

float TimeKey(const ContentValue& entry) {
  const float time = NumberKey(entry);
  // Catches NaN as well as negative and infinite times.
  if (!(time >= 0 && std::isfinite(time))) entry.Fail(fmt::format("'{}' is not a time", entry.key));
  return time;
}

std::vector<ContentValue> OneOrMore(const ContentValue& value) {
  return value.IsList() ? value.items : std::vector{value};
}

}  // namespace pelluna
