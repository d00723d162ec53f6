/*
 * Pings a web page by evaluating a trivial script from a one-second timer, with one ping
 * outstanding at a time. Ticks without an answer are counted, and the tenth ends the web process.
 * An open script dialog stops the count until the pending ping is answered. The callbacks share
 * their flags without a lock, since they run on one main loop.
 */
#include "automation_watchdog.hpp"

namespace pocketbench {
namespace {
constexpr int seconds_before_termination = 10;
}

AutomationWatchdog::AutomationWatchdog(WebKitWebView* view, const Log& log)
    : view_(WEBKIT_WEB_VIEW(g_object_ref(view))), log_(log) {
  timer_ = g_timeout_add_seconds(1, on_tick, this);
  dialog_handler_ = g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
}

AutomationWatchdog::~AutomationWatchdog() {
  g_source_remove(timer_);
  if (g_signal_handler_is_connected(view_, dialog_handler_)) g_signal_handler_disconnect(view_, dialog_handler_);
  g_object_unref(view_);
}

gboolean AutomationWatchdog::on_tick(gpointer data) {
  auto* self = static_cast<AutomationWatchdog*>(data);
  if (!self->ping_pending_) {
    self->ping_pending_ = true;
    self->seconds_waiting_ = 0;
    webkit_web_view_evaluate_javascript(self->view_, "0", -1, nullptr, nullptr, nullptr, on_answer, self);
  } else if (!self->dialog_open_ && ++self->seconds_waiting_ >= seconds_before_termination) {
    self->log_.error("the page did not answer for 10 s; ending its web process");
    self->ping_pending_ = false;
    webkit_web_view_terminate_web_process(self->view_);
  }
  return G_SOURCE_CONTINUE;
}

void AutomationWatchdog::on_answer(GObject* view, GAsyncResult* result, gpointer data) {
  auto* self = static_cast<AutomationWatchdog*>(data);
  // A ping that ends in an error gives a null value, which still counts as an answer.
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  if (value) g_object_unref(value);
  self->ping_pending_ = false;
  self->dialog_open_ = false;
}

// The pending ping is answered only once the dialog is gone, which also ends the pause.
gboolean AutomationWatchdog::on_script_dialog(WebKitWebView*, WebKitScriptDialog*, gpointer data) {
  static_cast<AutomationWatchdog*>(data)->dialog_open_ = true;
  return FALSE;
}

}  // namespace pocketbench
