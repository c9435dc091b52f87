#pragma once

#include "platform/Subscription.h"

namespace Tandem {

// The framework's listeners use the platform's scoped registration handles, so that a view
// can keep the bus's, the message sender's and its buttons' registrations in one list.
using Platform::Subscription;
using Platform::Subscriptions;

}  // namespace Tandem
