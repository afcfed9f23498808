/*
 * Parses links and queues them until someone listens. Both Activate and Subscribe book a delivery
 * for the next frame, so it does not matter which comes first.
 */
#include "engine/platform/DeepLinks.h"

#include "core/async/Scheduler.h"
#include "core/data/Encoding.h"
#include "core/object/Event.h"
#include "core/object/Resets.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

Event<DeepLink> activated;
List<DeepLink> waiting;

const Reset kForget(Reset::OnShutdown, [] {
  activated.Clear();
  waiting.Clear();
});

// Each link leaves the queue before its listeners run, so one that they activate is delivered in
// this same loop. Several booked deliveries do no harm: the later ones find the queue empty.
void DeliverWaiting() {
  while (!waiting.IsEmpty() && !activated.IsEmpty()) activated.Raise(waiting.RemoveFirst());
}

void ScheduleDelivery() {
  if (!waiting.IsEmpty()) Scheduler::NextFrame({kNoOwner, [] { DeliverWaiting(); }});
}

}  // namespace

DeepLink DeepLink::Parse(const String& address) {
  DeepLink link{.address = address};
  // A '?' after the '#' belongs to the fragment and starts no query.
  const std::string_view withoutFragment = address.View().substr(0, address.View().find('#'));
  const size_t mark = withoutFragment.find('?');
  if (mark == std::string_view::npos) return link;
  for (const std::string_view pair : Text::Split(withoutFragment.substr(mark + 1), '&', Text::EmptyParts::Drop)) {
    // Only the first '=' divides, so "a=b=c" gives the key "a" the value "b=c".
    const size_t equals = pair.find('=');
    link.query.Set(Url::DecodeQuery(pair.substr(0, equals)),
                   Url::DecodeQuery(equals == pair.npos ? "" : pair.substr(equals + 1)));
  }
  return link;
}

void DeepLinks::Activate(const String& address) {
  waiting.Add(DeepLink::Parse(address));
  ScheduleDelivery();
}

void DeepLinks::Subscribe(const CallbackDelegate<DeepLink>& listener) {
  activated.Add(listener);
  ScheduleDelivery();
}

void DeepLinks::Unsubscribe(const CallbackDelegate<DeepLink>& listener) { activated.Remove(listener); }

}  // namespace pelluna
