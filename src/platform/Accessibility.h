#pragma once

namespace platform {

// What a screen reader finds on the phone without any screen asking for it:
// a text field is read by its placeholder, a table row by the texts it
// shows, an alert as an alert with its title and message. The platform's
// pieces call install(); it takes effect once per process.
namespace Accessibility {

void install();

} // namespace Accessibility
} // namespace platform
