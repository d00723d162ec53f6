// Linux backend: one GTK 3 window hosting a WebKitGTK 4.1 web view whose only content source is
// the custom scheme that the content store answers.

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "automation_watchdog.hpp"
#include "navigation_policy.hpp"
#include "platform.hpp"
#include "request.hpp"
#include "responder.hpp"

namespace pocketbench {
namespace {

// Files from 1 MiB (the engines' WebAssembly and data) are decoded off the UI thread, and up to
// 48 MiB of them are kept decoded for the session, so that a tool page visited again gets its
// engine without decoding it again.
constexpr ResponderLimits responder_limits{.large_file_bytes = 1 << 20, .cache_bytes = 48 << 20};

std::string data_folder(const AppConfig& config, const char* user_folder) {
  return (std::filesystem::path(user_folder) / std::string(config.identifier)).string();
}

class GtkShell {
 public:
  GtkShell(const AppContext& context, const PlatformOptions& options)
      : context_(context), options_(options), responder_(context.store, context.log, responder_limits) {}
  ~GtkShell();

  void run();

 private:
  WebKitWebContext* create_web_context();
  void create_window();
  void create_web_view();
  void fail(std::string message);

  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
  void finish_scheme_request(WebKitURISchemeRequest* request, std::string_view target,
                             std::shared_ptr<const Response> response);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self);
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                        gpointer self);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer self);
  static void on_view_close(WebKitWebView*, gpointer self);
  static gboolean on_termination_signal(gpointer self);
  static void on_page_error(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
  void report_page_errors(WebKitUserContentManager* content_manager);

  const AppContext& context_;
  const PlatformOptions& options_;
  Responder responder_;
  std::string temporary_data_dir_;
  WebKitWebContext* web_context_ = nullptr;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool view_handed_to_automation_ = false;
  bool first_page_loaded_ = false;
  int early_crashes_ = 0;
  std::string failure_;
  std::unique_ptr<AutomationWatchdog> watchdog_;
};

GtkShell::~GtkShell() {
  watchdog_.reset();
  if (web_context_) g_object_unref(web_context_);
  if (!temporary_data_dir_.empty()) std::filesystem::remove_all(temporary_data_dir_);
}

void GtkShell::fail(std::string message) {
  if (failure_.empty()) failure_ = std::move(message);
  gtk_main_quit();
}

WebKitWebContext* GtkShell::create_web_context() {
  const AppConfig& config = context_.config;
  WebKitWebsiteDataManager* data_manager = nullptr;
  if (options_.data_dir || !options_.automation) {
    const std::string data_dir = options_.data_dir.value_or(data_folder(config, g_get_user_data_dir()));
    const std::string cache_dir = options_.data_dir ? (std::filesystem::path(*options_.data_dir) / "cache").string()
                                                    : data_folder(config, g_get_user_cache_dir());
    data_manager = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(), "base-cache-directory",
                                                   cache_dir.c_str(), nullptr);
  } else {
    data_manager = webkit_website_data_manager_new_ephemeral();
  }
  WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(data_manager);
  g_object_unref(data_manager);

  const std::string scheme(config.content_scheme);
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), on_scheme_request, this, nullptr);
  // Secure and CORS-enabled; never "local", which stops fetch, workers and dynamic import.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  g_signal_connect(web_context, "download-started", G_CALLBACK(on_download_started), this);
  if (options_.automation) {
    webkit_web_context_set_automation_allowed(web_context, TRUE);
    g_signal_connect(web_context, "automation-started", G_CALLBACK(on_automation_started), this);
  }
  return web_context;
}

void GtkShell::create_window() {
  const WindowConfig& config = context_.config.main_window;
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, std::string(config.label).c_str());
  gtk_window_set_role(GTK_WINDOW(window_), std::string(config.label).c_str());
  gtk_window_set_title(GTK_WINDOW(window_), std::string(config.title).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
  gtk_window_set_resizable(GTK_WINDOW(window_), config.resizable);
  gtk_window_set_decorated(GTK_WINDOW(window_), config.decorated);
  if (config.centred) gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  GdkGeometry limits{};
  limits.min_width = config.min_width;
  limits.min_height = config.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &limits, GDK_HINT_MIN_SIZE);

  GdkPixbuf* icon = gdk_pixbuf_new_from_data(context_.window_icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, 32, 32,
                                             32 * 4, nullptr, nullptr);
  gtk_window_set_icon(GTK_WINDOW(window_), icon);
  g_object_unref(icon);

  g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
}

// WebKitGTK binds no zoom keys or Ctrl+wheel zoom of its own, so the page keeps those inputs.
void GtkShell::create_web_view() {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, g_getenv("POCKETBENCH_CONSOLE") != nullptr);

  WebKitUserContentManager* content_manager = webkit_user_content_manager_new();
  if (options_.automation) report_page_errors(content_manager);
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "settings", settings,
                                       "user-content-manager", content_manager, "is-controlled-by-automation",
                                       options_.automation ? TRUE : FALSE, nullptr));
  g_object_unref(settings);
  g_object_unref(content_manager);

  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "permission-request", G_CALLBACK(on_permission_request), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
}

// Under automation, uncaught page errors and console errors go to the error log, where the browser
// tests read them.
void GtkShell::report_page_errors(WebKitUserContentManager* content_manager) {
  webkit_user_content_manager_register_script_message_handler(content_manager, "pageError");
  g_signal_connect(content_manager, "script-message-received::pageError", G_CALLBACK(on_page_error), this);
  constexpr const char* reporter = R"(
    (() => {
      const report = (text) => window.webkit.messageHandlers.pageError.postMessage(String(text));
      addEventListener('error', (event) => report(event.message || 'error loading ' + (event.target?.src || event.target?.href)), true);
      addEventListener('unhandledrejection', (event) => report('unhandled rejection: ' + (event.reason?.stack || event.reason)));
      const consoleError = console.error.bind(console);
      console.error = (...parts) => { report('console.error: ' + parts.join(' ')); consoleError(...parts); };
    })();)";
  WebKitUserScript* script = webkit_user_script_new(reporter, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_manager, script);
  webkit_user_script_unref(script);
}

void GtkShell::on_page_error(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer data) {
  gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  static_cast<GtkShell*>(data)->context_.log.error(std::string("page error: ") + text);
  g_free(text);
}

void GtkShell::run() {
  if (!gtk_init_check(nullptr, nullptr)) throw PlatformError("cannot open the display");
  g_set_prgname("pocketbench");
  g_set_application_name(std::string(context_.config.product_name).c_str());

  if (options_.automation && !options_.data_dir) {
    char folder_template[] = "/tmp/pocketbench-automation-XXXXXX";
    if (g_mkdtemp(folder_template)) temporary_data_dir_ = folder_template;
  }
  web_context_ = create_web_context();
  create_window();
  create_web_view();
  g_unix_signal_add(SIGTERM, on_termination_signal, this);
  g_unix_signal_add(SIGINT, on_termination_signal, this);

  if (options_.automation) {
    watchdog_ = std::make_unique<AutomationWatchdog>(view_, context_.log);
  } else {
    webkit_web_view_load_uri(view_, std::string(start_url()).c_str());
  }
  gtk_widget_show_all(window_);
  gtk_main();
  if (!failure_.empty()) throw PlatformError(failure_);
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // "pocketbench://localhost/path?query" -> "/path?query"
  const std::string_view uri = webkit_uri_scheme_request_get_uri(request);
  const std::size_t authority = uri.find("://");
  const std::size_t path_start = authority == std::string_view::npos ? 0 : uri.find('/', authority + 3);
  std::string target(path_start == std::string_view::npos ? "/" : uri.substr(path_start));

  // The request is held until answered: a large file is answered later, from a worker's decode.
  std::shared_ptr<WebKitURISchemeRequest> held(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), g_object_unref);
  self->responder_.answer(target, [self, held, target](std::shared_ptr<const Response> response) {
    self->finish_scheme_request(held.get(), target, std::move(response));
  });
}

void GtkShell::finish_scheme_request(WebKitURISchemeRequest* request, std::string_view target,
                                     std::shared_ptr<const Response> response) {
  context_.log.info(std::to_string(response->status) + " " + std::string(target));
  // The body may be shared with the responder's cache: the stream holds it, never copies it.
  using SharedResponse = std::shared_ptr<const Response>;
  const std::string& body = response->body;
  GBytes* bytes = g_bytes_new_with_free_func(body.data(), body.size(),
                                             [](gpointer owner) { delete static_cast<SharedResponse*>(owner); },
                                             new SharedResponse(response));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* scheme_response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_status(scheme_response, static_cast<guint>(response->status), nullptr);
  webkit_uri_scheme_response_set_content_type(scheme_response, response->content_type.c_str());
  // fetch() and streaming WebAssembly compilation read the type from the headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", response->content_type.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin",
                              std::string(context_.config.content_origin).c_str());
  webkit_uri_scheme_response_set_http_headers(scheme_response, headers);
  webkit_uri_scheme_request_finish_with_response(request, scheme_response);
  g_object_unref(scheme_response);
  g_object_unref(stream);
}

gboolean GtkShell::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const NavigationRequest request{
      .uri = uri,
      .new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
      .user_gesture = webkit_navigation_action_is_user_gesture(action) != FALSE,
  };

  switch (decide_navigation(self->context_.config, request)) {
    case NavigationVerdict::allow:
      return FALSE;
    case NavigationVerdict::open_in_browser:
      self->context_.log.info("opening " + uri + " in the user's browser");
      if (!self->options_.automation) {
        GError* error = nullptr;
        if (!gtk_show_uri_on_window(GTK_WINDOW(self->window_), uri.c_str(), GDK_CURRENT_TIME, &error)) {
          self->context_.log.error(std::string("cannot open ") + uri + ": " + error->message);
          g_error_free(error);
        }
      }
      break;
    case NavigationVerdict::load_in_window:
      webkit_web_view_load_uri(view, uri.c_str());
      break;
    case NavigationVerdict::ignore:
      self->context_.log.info("not following " + uri);
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean GtkShell::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  const bool media = WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request) ||
                     WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request);
  const char* uri = webkit_web_view_get_uri(view);
  if (media && uri && is_content_uri(self->context_.config, uri)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

void GtkShell::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), data);
}

gboolean GtkShell::on_decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  const std::string name = std::filesystem::path(suggested_name).filename().string();
  if (self->options_.automation) {
    if (!self->options_.download_dir) {
      webkit_download_cancel(download);
      return TRUE;
    }
    const std::string path = (std::filesystem::path(*self->options_.download_dir) / name).string();
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
    return TRUE;
  }
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new("Save File", GTK_WINDOW(self->window_),
                                                              GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* file_chooser = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_do_overwrite_confirmation(file_chooser, TRUE);
  gtk_file_chooser_set_current_name(file_chooser, name.c_str());
  if (const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    gtk_file_chooser_set_current_folder(file_chooser, downloads);
  }
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
    gchar* uri = gtk_file_chooser_get_uri(file_chooser);
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
  } else {
    webkit_download_cancel(download);
  }
  g_object_unref(chooser);
  return TRUE;
}

void GtkShell::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* self = static_cast<GtkShell*>(data);
  self->first_page_loaded_ = true;
  self->context_.log.info(std::string("page loaded: ") + webkit_web_view_get_uri(view));
}

void GtkShell::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                         gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  if (self->options_.automation || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  self->context_.log.error("the web process ended unexpectedly; reloading");
  // A web process that dies before the first page is shown will not start at all.
  if (!self->first_page_loaded_ && ++self->early_crashes_ >= 3) {
    self->fail("the web view's process could not start");
    return;
  }
  webkit_web_view_reload(view);
}

void GtkShell::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(self->context_.config.product_name).c_str());
  unsigned major = 0, minor = 0, micro = 0;
  std::sscanf(std::string(self->context_.config.version).c_str(), "%u.%u.%u", &major, &minor, &micro);
  webkit_application_info_set_version(info, major, minor, micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), data);
}

WebKitWebView* GtkShell::on_automation_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  if (self->view_handed_to_automation_) return nullptr;  // one window only
  self->view_handed_to_automation_ = true;
  return self->view_;
}

void GtkShell::on_view_close(WebKitWebView*, gpointer data) {
  gtk_widget_destroy(static_cast<GtkShell*>(data)->window_);
}

gboolean GtkShell::on_termination_signal(gpointer data) {
  gtk_window_close(GTK_WINDOW(static_cast<GtkShell*>(data)->window_));
  return G_SOURCE_CONTINUE;
}

}  // namespace

void run_application(const AppContext& context, const PlatformOptions& options) {
  GtkShell shell(context, options);
  shell.run();
}

}  // namespace pocketbench
