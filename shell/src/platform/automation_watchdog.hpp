#pragma once
// Under automation a page stuck in a script loop would hang the WebDriver session: ping the page
// once a second and end its web process when no answer came for ten seconds, so that the test
// fails instead of CI hanging. Paused while a script dialog is open.

#include <webkit2/webkit2.h>

#include "log.hpp"

namespace pocketbench {

class AutomationWatchdog {
 public:
  AutomationWatchdog(WebKitWebView* view, const Log& log);
  ~AutomationWatchdog();
  AutomationWatchdog(const AutomationWatchdog&) = delete;
  AutomationWatchdog& operator=(const AutomationWatchdog&) = delete;

 private:
  static gboolean on_tick(gpointer self);
  static void on_answer(GObject* view, GAsyncResult* result, gpointer self);
  static gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer self);

  WebKitWebView* view_;
  const Log& log_;
  guint timer_ = 0;
  gulong dialog_handler_ = 0;
  bool ping_pending_ = false;
  bool dialog_open_ = false;
  int seconds_waiting_ = 0;
};

}  // namespace pocketbench
