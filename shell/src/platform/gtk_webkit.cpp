// Linux backend: one GTK 3 window hosting a WebKitGTK 4.1 web view whose only content source is
// the custom scheme that the content store answers.

#include <gio/gunixinputstream.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation_watchdog.hpp"
#include "navigation_policy.hpp"
#include "opened_files.hpp"
#include "platform.hpp"
#include "request.hpp"
#include "responder.hpp"
#include "window_theme.hpp"

namespace pocketbench {
namespace {

// Files from 1 MiB (the engines' WebAssembly and data) are decoded off the UI thread, and up to
// 48 MiB of them are kept decoded for the session, so that a tool page visited again gets its
// engine without decoding it again.
constexpr ResponderLimits responder_limits{.large_file_bytes = 1 << 20, .cache_bytes = 48 << 20};

std::string data_folder(const AppConfig& config, const char* user_folder) {
  return (std::filesystem::path(user_folder) / std::string(config.identifier)).string();
}

// Milliseconds since the kernel started this process (to its clock tick), for the start-up lines
// of the debug log.
double milliseconds_since_process_start() {
  gchar* stat = nullptr;
  if (!g_file_get_contents("/proc/self/stat", &stat, nullptr, nullptr)) return 0;
  // The start time is the 22nd field; the second, the command, is in parentheses and may hold spaces.
  const char* field = std::strrchr(stat, ')');
  // Each step moves to the space before the next field: the first ends before field 3, the
  // twentieth before field 22. Starting from the last ')' skips a command name that itself
  // contains spaces or parentheses.
  for (int number = 2; field && number < 22; ++number) field = std::strchr(field + 1, ' ');
  const double start_ticks = field ? std::strtod(field + 1, nullptr) : 0;
  g_free(stat);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // The kernel counts the start in ticks since boot, hence CLOCK_BOOTTIME, which also runs during
  // suspend. With 100 ticks per second, a start at tick 500 and a clock of 5.25 s give 5250 - 5000
  // = 250 ms.
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 -
         start_ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The desktop's dark preference, read as the web view reads it for the page's prefers-color-scheme.
bool desktop_prefers_dark() {
  // A gboolean and not a bool: g_object_get writes a whole int through the pointer.
  gboolean prefer_dark = FALSE;
  gchar* theme_name = nullptr;
  if (GtkSettings* settings = gtk_settings_get_default()) {
    g_object_get(settings, "gtk-application-prefer-dark-theme", &prefer_dark, "gtk-theme-name", &theme_name, nullptr);
  }
  const char* variable = g_getenv("GTK_THEME");
  const bool dark = system_prefers_dark(
      {.prefer_dark_theme = prefer_dark != FALSE, .gtk_theme_name = theme_name ? theme_name : "",
       .gtk_theme_variable = variable ? variable : ""});
  g_free(theme_name);
  return dark;
}

// The page tells the shell the theme it shows (its root's data-theme, on load and on every change)
// and when it first painted content (its first-contentful-paint entry, as a time since the epoch).
constexpr const char* page_reporter = R"(
  (() => {
    const root = document.documentElement;
    if (!root) return;
    const handlers = window.webkit.messageHandlers;
    let shown = null;
    const reportTheme = () => {
      const theme = root.getAttribute('data-theme');
      if (theme && theme !== shown) handlers.theme.postMessage(shown = theme);
    };
    new MutationObserver(reportTheme).observe(root, { attributes: true, attributeFilter: ['data-theme'] });
    reportTheme();
    new PerformanceObserver((entries, observer) => {
      const paint = entries.getEntriesByName('first-contentful-paint')[0];
      if (!paint) return;
      observer.disconnect();
      handlers.firstPaint.postMessage({ at: performance.timeOrigin + paint.startTime, after: paint.startTime });
    }).observe({ type: 'paint', buffered: true });
  })();)";

// One window per user session: a second `pocketbench FILE...` hands its files to the running one
// over the session bus. Under automation, with a data folder of its own or without a session bus,
// each process keeps its own window.
GApplicationFlags application_flags(const PlatformOptions& options) {
  // G_APPLICATION_NON_UNIQUE makes registration skip the search for a running instance, so
  // hand_over_to_running_window then returns false and this process opens its window.
  const bool own_window = options.automation || options.data_dir || !g_getenv("DBUS_SESSION_BUS_ADDRESS");
  return static_cast<GApplicationFlags>(G_APPLICATION_HANDLES_OPEN | (own_window ? G_APPLICATION_NON_UNIQUE : 0));
}

// A file's local path; what is not a local file keeps its URI, which no file has as its path.
std::string local_path(GFile* file) {
  gchar* path = g_file_get_path(file);
  if (!path) path = g_file_get_uri(file);
  std::string text = path;
  g_free(path);
  return text;
}

// Relative arguments are resolved against this process's working directory, which matters when the
// files go to a process started elsewhere. The caller owns a reference to each file and drops them
// with unref_files.
std::vector<GFile*> command_line_files(const std::vector<std::string>& arguments) {
  std::vector<GFile*> files;
  for (const std::string& argument : arguments) files.push_back(g_file_new_for_commandline_arg(argument.c_str()));
  return files;
}

void unref_files(const std::vector<GFile*>& files) {
  for (GFile* file : files) g_object_unref(file);
}

// GApplication leaves the session bus at the end of g_application_run and has no other public way
// to: a run that its local options end at once does that, and nothing else.
void leave_session_bus(GtkApplication* application) {
  // A result of 0 or more from this handler ends the run with that status; -1 would let it go on
  // and emit activate.
  g_signal_connect(application, "handle-local-options",
                   G_CALLBACK(+[](GApplication*, GVariantDict*, gpointer) -> gint { return 0; }), nullptr);
  g_application_run(G_APPLICATION(application), 0, nullptr);
}

// Runs the window from registration to shutdown. run() builds the parts in order and then stays in
// the GTK main loop, from which the static callbacks come in with the shell as their data pointer;
// the shell therefore must neither move nor end while they are connected. Pages get their content
// through the scheme callback, from the responder or, for files the user opened, from
// opened_files_. A fatal error found inside a callback is stored by fail() and thrown by run(),
// since an exception must not cross GTK's C frames.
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
  bool hand_over_to_running_window();
  void open_batch(const std::vector<std::string>& paths);
  void answer_opened_files(WebKitURISchemeRequest* request, const std::string& target, std::string_view path);
  void respond(WebKitURISchemeRequest* request, int status, const std::string& content_type, GInputStream* stream,
               gint64 length);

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
  static void on_open(GApplication*, GFile** files, gint count, gchar* hint, gpointer self);
  static void on_activate(GApplication*, gpointer self);
  static gboolean on_termination_signal(gpointer self);
  static void on_page_error(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
  void report_page_errors(WebKitUserContentManager* content_manager);
  void receive_page_reports(WebKitUserContentManager* content_manager);
  static void on_theme_shown(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
  static void on_first_paint(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
  void read_last_theme();
  void show_background(Theme theme);
  void trace_start_up(std::string_view step) const;

  // Both are references to objects of the caller, which have to outlive the shell.
  const AppContext& context_;
  const PlatformOptions& options_;
  Responder responder_;
  OpenedFiles opened_files_;
  GtkApplication* application_ = nullptr;
  std::string temporary_data_dir_;
  WebKitWebContext* web_context_ = nullptr;
  // GTK holds the window and the window holds the view, so the destructor does not release either.
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool view_handed_to_automation_ = false;
  bool first_page_loaded_ = false;
  int early_crashes_ = 0;
  // The first message given to fail(); empty as long as nothing has failed.
  std::string failure_;
  std::unique_ptr<AutomationWatchdog> watchdog_;
  std::string theme_file_;  // the theme the page last showed; none when storage is ephemeral
  // What the theme file is known to hold. It stays unchanged when a write fails, so the next
  // report of the theme tries again.
  std::optional<Theme> saved_theme_;
  Theme theme_ = Theme::light;
  GtkCssProvider* window_style_ = nullptr;
  bool first_paint_reported_ = false;
};

// The watchdog goes first, as its timer and signal handler refer to the view. The bus is left
// before the application object is released, because leaving it takes one more run of that object.
GtkShell::~GtkShell() {
  watchdog_.reset();
  if (web_context_) g_object_unref(web_context_);
  if (window_style_) g_object_unref(window_style_);
  if (application_) {
    leave_session_bus(application_);
    g_object_unref(application_);
  }
  if (!temporary_data_dir_.empty()) std::filesystem::remove_all(temporary_data_dir_);
}

void GtkShell::fail(std::string message) {
  // Only the first message is kept. It is not thrown here, inside a GTK callback; run() throws it
  // once gtk_main has returned.
  if (failure_.empty()) failure_ = std::move(message);
  gtk_main_quit();
}

WebKitWebContext* GtkShell::create_web_context() {
  const AppConfig& config = context_.config;
  WebKitWebsiteDataManager* data_manager = nullptr;
  // Automation without a data folder is the one case with ephemeral storage; theme_file_ then
  // stays empty, which turns off reading and writing the theme.
  if (options_.data_dir || !options_.automation) {
    const std::string data_dir = options_.data_dir.value_or(data_folder(config, g_get_user_data_dir()));
    // With a data folder /tmp/x the cache goes to /tmp/x/cache and the theme to
    // /tmp/x/window-theme; without one, data and cache go to the user's two standard folders.
    const std::string cache_dir = options_.data_dir ? (std::filesystem::path(*options_.data_dir) / "cache").string()
                                                    : data_folder(config, g_get_user_cache_dir());
    data_manager = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(), "base-cache-directory",
                                                   cache_dir.c_str(), nullptr);
    theme_file_ = (std::filesystem::path(data_dir) / "window-theme").string();
  } else {
    data_manager = webkit_website_data_manager_new_ephemeral();
  }
  WebKitWebContext* web_context = webkit_web_context_new_with_website_data_manager(data_manager);
  g_object_unref(data_manager);

  const std::string scheme(config.content_scheme);
  // Registered before a view exists, so that the first load already finds the scheme. Requests
  // arrive in on_scheme_request with the shell as data.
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

// Has to run before create_web_view and show_background, which use window_ and window_style_. The
// window is not shown here, so its colour and content can be set first.
void GtkShell::create_window() {
  const WindowConfig& config = context_.config.main_window;
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window_, std::string(config.label).c_str());
  window_style_ = gtk_css_provider_new();
  // The provider is attached to this window's style context and not to the screen, so its rule
  // applies to this widget alone. It is empty until show_background loads a colour.
  gtk_style_context_add_provider(gtk_widget_get_style_context(window_), GTK_STYLE_PROVIDER(window_style_),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_window_set_role(GTK_WINDOW(window_), std::string(config.label).c_str());
  gtk_window_set_title(GTK_WINDOW(window_), std::string(config.title).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
  gtk_window_set_resizable(GTK_WINDOW(window_), config.resizable);
  gtk_window_set_decorated(GTK_WINDOW(window_), config.decorated);
  if (config.centred) gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
  // Only the minimum size counts: GDK_HINT_MIN_SIZE tells GTK to ignore the other fields.
  GdkGeometry limits{};
  limits.min_width = config.min_width;
  limits.min_height = config.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &limits, GDK_HINT_MIN_SIZE);

  // 32 by 32 pixels of four bytes, with rows of 32 * 4 = 128 bytes, so the array has to hold 4096
  // bytes. The pixbuf does not copy them and has no function to free them: they stay the context's
  // and must outlive the icon.
  GdkPixbuf* icon = gdk_pixbuf_new_from_data(context_.window_icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, 32, 32,
                                             32 * 4, nullptr, nullptr);
  gtk_window_set_icon(GTK_WINDOW(window_), icon);
  g_object_unref(icon);

  // Closing by the user, by the page or by a signal ends in this destroy signal, which makes
  // gtk_main return.
  g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
}

// WebKitGTK binds no zoom keys or Ctrl+wheel zoom of its own, so the page keeps those inputs.
void GtkShell::create_web_view() {
  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // Set to any value, even an empty one, the variable turns the output on: only its presence is
  // checked.
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, g_getenv("POCKETBENCH_CONSOLE") != nullptr);

  // Composited on the CPU: the web process then starts without setting up GL and compiling its
  // shaders before the first frame (a third of its start-up work under a software GL), and the
  // site draws nothing that needs the GPU (no 3D transforms, no WebGL).
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

  // Handlers and scripts are added to the content manager before the view is built with it, so the
  // first page already runs with them.
  WebKitUserContentManager* content_manager = webkit_user_content_manager_new();
  if (options_.automation) report_page_errors(content_manager);
  receive_page_reports(content_manager);
  // Built with g_object_new because the web context, the content manager and the automation flag
  // can be given only at construction.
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
  // The container takes over the view's floating reference; view_ is a plain pointer that is good
  // as long as the window.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
}

// Under automation, uncaught page errors and console errors go to the error log, where the browser
// tests read them.
void GtkShell::report_page_errors(WebKitUserContentManager* content_manager) {
  webkit_user_content_manager_register_script_message_handler(content_manager, "pageError");
  g_signal_connect(content_manager, "script-message-received::pageError", G_CALLBACK(on_page_error), this);
  // The error listener uses the capture phase, because a failed script or image fires an error
  // event that does not bubble; such an event has no message, so the element's address is
  // reported. console.error is wrapped and still writes to the console.
  constexpr const char* reporter = R"(
    (() => {
      const report = (text) => window.webkit.messageHandlers.pageError.postMessage(String(text));
      addEventListener('error', (event) => report(event.message || 'error loading ' + (event.target?.src || event.target?.href)), true);
      addEventListener('unhandledrejection', (event) => report('unhandled rejection: ' + (event.reason?.stack || event.reason)));
      const consoleError = console.error.bind(console);
      console.error = (...parts) => { report('console.error: ' + parts.join(' ')); consoleError(...parts); };
    })();)";
  // Injected at document start, ahead of the page's own scripts, so that errors in the first of
  // them are reported too, and into all frames.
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

// The order matters. Handing over comes before the web context, so that a second process ends
// without paying for one. create_web_context sets the theme file that read_last_theme reads;
// create_web_view puts its view into the window and uses the web context; show_background needs
// both the window's style and the view. Files are opened only once there is a view to load them
// into.
void GtkShell::run() {
  trace_start_up("the window system starts");
  // gtk_init_check reports a missing display where gtk_init would end the process, so the caller
  // can print its own message.
  if (!gtk_init_check(nullptr, nullptr)) throw PlatformError("cannot open the display");
  trace_start_up("GTK initialised");
  g_set_prgname("pocketbench");
  g_set_application_name(std::string(context_.config.product_name).c_str());
  if (hand_over_to_running_window()) return;

  if (options_.automation && !options_.data_dir) {
    char folder_template[] = "/tmp/pocketbench-automation-XXXXXX";
    if (g_mkdtemp(folder_template)) temporary_data_dir_ = folder_template;
  }
  web_context_ = create_web_context();
  trace_start_up("web context created");
  read_last_theme();
  create_window();
  create_web_view();
  // Before gtk_widget_show_all, so the window appears in the expected page colour from the start.
  show_background(theme_);
  trace_start_up("window and web view created");
  // GLib runs these callbacks from the main loop and not inside the signal handler, where calling
  // GTK would not be allowed.
  g_unix_signal_add(SIGTERM, on_termination_signal, this);
  g_unix_signal_add(SIGINT, on_termination_signal, this);

  if (!options_.files.empty()) {
    const std::vector<GFile*> files = command_line_files(options_.files);
    std::vector<std::string> paths;
    for (GFile* file : files) paths.push_back(local_path(file));
    unref_files(files);
    open_batch(paths);  // under automation, there for the driver to navigate to
  }
  // Under automation nothing is loaded, as the driver chooses the page. With files, open_batch has
  // already requested their page, and the start page would replace it.
  if (options_.automation) {
    watchdog_ = std::make_unique<AutomationWatchdog>(view_, context_.log);
  } else if (options_.files.empty()) {
    webkit_web_view_load_uri(view_, std::string(start_url()).c_str());
  }
  trace_start_up("first page requested");
  gtk_widget_show_all(window_);
  trace_start_up("window shown");
  gtk_main();
  // Reached after the window is destroyed or fail() was called; only the latter leaves a message.
  if (!failure_.empty()) throw PlatformError(failure_);
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // "pocketbench://localhost/path?query" -> "/path?query"
  const std::string_view uri = webkit_uri_scheme_request_get_uri(request);
  const std::size_t authority = uri.find("://");
  const std::size_t path_start = authority == std::string_view::npos ? 0 : uri.find('/', authority + 3);
  std::string target(path_start == std::string_view::npos ? "/" : uri.substr(path_start));
  if (const std::string path = requested_path(target); is_opened_files_path(path)) {
    self->answer_opened_files(request, target, path);
    return;
  }

  // The request is held until answered: a large file is answered later, from a worker's decode.
  std::shared_ptr<WebKitURISchemeRequest> held(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), g_object_unref);
  // The callback may run after this function has returned, so it captures held and target by
  // value.
  self->responder_.answer(target, [self, held, target](std::shared_ptr<const Response> response) {
    self->finish_scheme_request(held.get(), target, std::move(response));
  });
}

void GtkShell::finish_scheme_request(WebKitURISchemeRequest* request, std::string_view target,
                                     std::shared_ptr<const Response> response) {
  context_.log.info(std::to_string(response->status) + " " + std::string(target));
  // The body may be shared with the responder's cache: the stream holds it, never copies it.
  using SharedResponse = std::shared_ptr<const Response>;
  // Only a reference: the bytes stay valid through the extra shared pointer made below, which GLib
  // deletes with the last reference to the GBytes, possibly long after this function has returned.
  const std::string& body = response->body;
  GBytes* bytes = g_bytes_new_with_free_func(body.data(), body.size(),
                                             [](gpointer owner) { delete static_cast<SharedResponse*>(owner); },
                                             new SharedResponse(response));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);
  respond(request, response->status, response->content_type, stream, static_cast<gint64>(body.size()));
  g_object_unref(stream);
}

// Common end of both paths, the stored content and the opened files. The stream stays the
// caller's, who drops its reference afterwards; length is the number of bytes the web view may
// expect from it.
void GtkShell::respond(WebKitURISchemeRequest* request, int status, const std::string& content_type,
                       GInputStream* stream, gint64 length) {
  WebKitURISchemeResponse* scheme_response = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(scheme_response, static_cast<guint>(status), nullptr);
  webkit_uri_scheme_response_set_content_type(scheme_response, content_type.c_str());
  // fetch() and streaming WebAssembly compilation read the type from the headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type.c_str());
  // Names the site's own origin rather than *, so that a cross-origin fetch of this scheme is
  // readable for the site's pages and not for those of other origins.
  soup_message_headers_append(headers, "Access-Control-Allow-Origin",
                              std::string(context_.config.content_origin).c_str());
  // The response takes over the headers, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(scheme_response, headers);
  webkit_uri_scheme_request_finish_with_response(request, scheme_response);
  g_object_unref(scheme_response);
}

// A file is streamed from its descriptor as the web view reads it: a large one is never held whole.
void GtkShell::answer_opened_files(WebKitURISchemeRequest* request, const std::string& target, std::string_view path) {
  OpenedFilesAnswer answer = opened_files_.answer(path);
  context_.log.info(std::to_string(answer.status) + " " + target);
  GInputStream* stream = nullptr;
  gint64 length = 0;
  // release() gives the descriptor to the stream, which closes it (TRUE); if the answer kept it
  // too, its destructor would close the same number a second time.
  if (answer.file) {
    // The web view asks for 8 KiB at a time; a buffer of 1 MiB reads the disk in larger pieces.
    GInputStream* file = g_unix_input_stream_new(answer.file.release(), TRUE);
    stream = g_buffered_input_stream_new_sized(file, 1 << 20);
    g_object_unref(file);
    length = static_cast<gint64>(answer.file_size);
  } else {
    // g_bytes_new copies, since answer ends with this function while the stream may be read later.
    GBytes* bytes = g_bytes_new(answer.body.data(), answer.body.size());
    stream = g_memory_input_stream_new_from_bytes(bytes);
    g_bytes_unref(bytes);
    length = static_cast<gint64>(answer.body.size());
  }
  respond(request, answer.status, answer.content_type, stream, length);
  g_object_unref(stream);
}

// Registers on the session bus. When another process already shows the window, this one sends it
// its files (or asks it to come forward) and is done: returns true.
bool GtkShell::hand_over_to_running_window() {
  application_ = gtk_application_new(std::string(context_.config.identifier).c_str(), application_flags(options_));
  // Connected before registration, because another process can send files or an activation as soon
  // as this one owns the name.
  g_signal_connect(application_, "open", G_CALLBACK(on_open), this);
  g_signal_connect(application_, "activate", G_CALLBACK(on_activate), this);
  GApplication* application = G_APPLICATION(application_);
  GError* error = nullptr;
  // A failure here is not fatal: the process logs it and goes on with a window of its own.
  if (!g_application_register(application, nullptr, &error)) {
    context_.log.error(std::string("cannot register the application; opening a window of its own: ") +
                       error->message);
    g_error_free(error);
    return false;
  }
  // Remote means that another process owns the identifier on the bus. This one is then only its
  // client.
  if (!g_application_get_is_remote(application)) return false;

  if (options_.files.empty()) {
    g_application_activate(application);
  } else {
    std::vector<GFile*> files = command_line_files(options_.files);
    g_application_open(application, files.data(), static_cast<gint>(files.size()), "");
    unref_files(files);
  }
  // The message may still wait in the connection's queue and this process is about to end, so it
  // is flushed out first.
  if (GDBusConnection* connection = g_application_get_dbus_connection(application)) {
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
  }
  context_.log.info("handed over to the running window");
  return true;
}

// Used for the files of this process's command line and for those another process sends. The
// address carries only the batch number, for example /open?batch=2, whose files are listed at
// /__opened/2/index.json.
void GtkShell::open_batch(const std::vector<std::string>& paths) {
  const int batch = opened_files_.add_batch(paths);
  context_.log.info("opened batch " + std::to_string(batch) + " of " + std::to_string(paths.size()) + " file(s)");
  if (options_.automation) return;  // the driver navigates
  const std::string uri = std::string(context_.config.content_origin) + "/open?batch=" + std::to_string(batch);
  webkit_web_view_load_uri(view_, uri.c_str());
}

void GtkShell::on_open(GApplication*, GFile** files, gint count, gchar*, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // Registration comes before the view is created, so there may be no view to load into yet.
  if (!self->view_) return;
  std::vector<std::string> paths;
  for (gint i = 0; i < count; ++i) paths.push_back(local_path(files[i]));
  self->open_batch(paths);
  gtk_window_present(GTK_WINDOW(self->window_));
}

void GtkShell::on_activate(GApplication*, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  if (self->window_) gtk_window_present(GTK_WINDOW(self->window_));
}

gboolean GtkShell::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // Other decisions, such as those about a response, are left to the web view's default handling
  // by returning FALSE.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  // A copy, because request holds a string_view into it and the messages below use it again.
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
      // A test run gets the log line alone and no browser is started.
      if (!self->options_.automation) {
        GError* error = nullptr;
        if (!gtk_show_uri_on_window(GTK_WINDOW(self->window_), uri.c_str(), GDK_CURRENT_TIME, &error)) {
          self->context_.log.error(std::string("cannot open ") + uri + ": " + error->message);
          g_error_free(error);
        }
      }
      break;
    case NavigationVerdict::load_in_window:
      // Loads the target in the same view; the request for a new window is still ignored below, or
      // the web view would go on to ask for one.
      webkit_web_view_load_uri(view, uri.c_str());
      break;
    case NavigationVerdict::ignore:
      self->context_.log.info("not following " + uri);
      break;
  }
  // Every verdict but allow comes here. TRUE tells the web view that the decision has been made.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean GtkShell::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // Requests for media capture and for the list of devices form the one group that can be granted;
  // all others are denied.
  const bool media = WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request) ||
                     WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request);
  const char* uri = webkit_web_view_get_uri(view);
  // The address is null before the first load, which leads to a denial.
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
  // Keeps the last part alone: a suggested "a/b.txt" becomes "b.txt", so folders in the name are
  // dropped.
  const std::string name = std::filesystem::path(suggested_name).filename().string();
  // A dialog would block a test run, so automation takes its folder from the options, and without
  // one the download is cancelled.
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
  // Null when the user has no download folder configured; the chooser then picks its own folder.
  if (const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    gtk_file_chooser_set_current_folder(file_chooser, downloads);
  }
  // Runs a nested main loop until the user answers, so other callbacks of the shell can run in the
  // meantime.
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
    gchar* uri = gtk_file_chooser_get_uri(file_chooser);
    // The chooser has already asked before replacing a file; without this the web view would
    // refuse an existing one.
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
  auto* self = static_cast<GtkShell*>(data);
  if (!self->first_paint_reported_) {
    // Indexed by WebKitLoadEvent, so the order has to match the enum: started is 0, finished is 3.
    constexpr const char* events[] = {"started", "redirected", "committed", "finished"};
    self->trace_start_up(std::string("load ") + events[event]);
  }
  if (event != WEBKIT_LOAD_FINISHED) return;
  self->first_page_loaded_ = true;
  self->context_.log.info(std::string("page loaded: ") + webkit_web_view_get_uri(view));
}

void GtkShell::trace_start_up(std::string_view step) const {
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%.1f", milliseconds_since_process_start());
  context_.log.debug("start-up: " + std::string(step) + " at " + elapsed + " ms");
}

void GtkShell::receive_page_reports(WebKitUserContentManager* content_manager) {
  webkit_user_content_manager_register_script_message_handler(content_manager, "theme");
  g_signal_connect(content_manager, "script-message-received::theme", G_CALLBACK(on_theme_shown), this);
  webkit_user_content_manager_register_script_message_handler(content_manager, "firstPaint");
  g_signal_connect(content_manager, "script-message-received::firstPaint", G_CALLBACK(on_first_paint), this);
  // Top frame only, so that a document inside an iframe does not report its own theme or paint as
  // the window's. At document start the observer is in place before the page's own scripts can
  // change the theme.
  WebKitUserScript* script = webkit_user_script_new(page_reporter, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_manager, script);
  webkit_user_script_unref(script);
}

// The theme the page showed last time, else the desktop's preference: the page itself starts in
// the theme the user chose, else in the system's, so this is the colour of its first frame.
void GtkShell::read_last_theme() {
  gchar* text = nullptr;
  if (!theme_file_.empty() && g_file_get_contents(theme_file_.c_str(), &text, nullptr, nullptr)) {
    // g_strstrip trims in place and returns the same pointer, so text can still be freed. When
    // parse_theme finds no theme in it, saved_theme_ stays empty.
    saved_theme_ = parse_theme(g_strstrip(text));
    g_free(text);
  }
  theme_ = starting_theme(saved_theme_, desktop_prefers_dark());
}

// The window and the web view show the page's background until the page draws its first frame.
void GtkShell::show_background(Theme theme) {
  theme_ = theme;
  const RgbColour colour = page_background(theme);
  const std::string style = "window { background-color: " + css_hex(colour) + "; }";
  // Loading replaces the provider's former rule, so one provider serves all theme changes.
  gtk_css_provider_load_from_data(window_style_, style.c_str(), -1, nullptr);
  // GdkRGBA takes channels from 0 to 1, so 255 becomes 1.0 and 51 becomes 0.2; dividing by 255.0
  // avoids an integer division that would give 0 for all but 255.
  const GdkRGBA background{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view_, &background);
  context_.log.debug("background " + css_hex(colour) + " for the " + std::string(theme_name(theme)) + " theme");
}

void GtkShell::on_theme_shown(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(message));
  const std::optional<Theme> theme = parse_theme(text);
  g_free(text);
  if (!theme) return;
  if (*theme != self->theme_) self->show_background(*theme);
  // The file is written only when its theme differs. An empty saved_theme_ never equals a theme,
  // so the first report is stored.
  if (self->theme_file_.empty() || self->saved_theme_ == theme) return;
  const std::string folder = std::filesystem::path(self->theme_file_).parent_path().string();
  const std::string name(theme_name(*theme));
  GError* error = nullptr;
  // The folder may not exist on a first run. When creating it fails, || skips the write and error
  // stays null, which is why the reason is optional.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0 ||
      !g_file_set_contents(self->theme_file_.c_str(), name.c_str(), -1, &error)) {
    const std::string reason = error ? std::string(": ") + error->message : "";
    self->context_.log.error("cannot keep the theme in " + self->theme_file_ + reason);
    if (error) g_error_free(error);
    return;
  }
  self->saved_theme_ = theme;
}

void GtkShell::on_first_paint(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  JSCValue* report = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_object(report)) return;
  // A missing property or one that is no number reads as 0.
  const auto number = [report](const char* name) {
    JSCValue* value = jsc_value_object_get_property(report, name);
    const double result = jsc_value_is_number(value) ? jsc_value_to_double(value) : 0;
    g_object_unref(value);
    return result;
  };
  const char* uri = webkit_web_view_get_uri(self->view_);
  char line[64];
  std::snprintf(line, sizeof line, " at %.1f (%.0f ms after its navigation started)", number("at"), number("after"));
  self->context_.log.info(std::string("first paint: ") + (uri ? uri : "") + line);
  // The start-up trace is written once, while the info line above appears for each page that
  // reports a paint.
  if (!self->first_paint_reported_) self->trace_start_up("first paint reported");
  self->first_paint_reported_ = true;
}

void GtkShell::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                                         gpointer data) {
  auto* self = static_cast<GtkShell*>(data);
  // Under automation the end of the process is left to the test to notice. The BY_API reason means
  // that the application itself ended it.
  if (self->options_.automation || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  self->context_.log.error("the web process ended unexpectedly; reloading");
  // A web process that dies before the first page is shown will not start at all.
  if (!self->first_page_loaded_ && ++self->early_crashes_ >= 3) {
    // Crashes one and two lead to the reload below, the third ends the application. After a page
    // has loaded, the count is skipped and each crash reloads.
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
  // A version "1.4.2" gives 1, 4 and 2; parts that are missing keep the 0 they were given above.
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
  // The view was built as controlled by automation, which a session requires of the view it is
  // given.
  return self->view_;
}

void GtkShell::on_view_close(WebKitWebView*, gpointer data) {
  // Destroying the window emits the destroy signal that ends gtk_main; it is how window.close() in
  // the page closes the application.
  gtk_widget_destroy(static_cast<GtkShell*>(data)->window_);
}

gboolean GtkShell::on_termination_signal(gpointer data) {
  // Asks the window to close as if the user had done it, so a signal ends through the same path as
  // the close button.
  gtk_window_close(GTK_WINDOW(static_cast<GtkShell*>(data)->window_));
  // Keeps the source installed, so a second signal comes here as well and does not kill the
  // process.
  return G_SOURCE_CONTINUE;
}

}  // namespace

// The shell is a local object, so its destructor also runs when run() throws: the bus is left and
// the temporary folder removed before the error reaches the caller.
void run_application(const AppContext& context, const PlatformOptions& options) {
  GtkShell shell(context, options);
  shell.run();
}

}  // namespace pocketbench
