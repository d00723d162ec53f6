import { describe, expect, it } from "vitest";
import { browserInfoSections, browserInfoText, detectBrowser, detectOperatingSystem, type PlatformSnapshot } from "./browserInfo";

const EDGE_WINDOWS =
  "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.2210.91";
const CHROME_LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0.6478.126 Safari/537.36";
const CHROMIUM_LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chromium/118.0 Safari/537.36";
// The app window's own user agent on Linux.
const WEBKITGTK =
  "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/60.5 Safari/605.1.15";
const SAFARI_MAC =
  "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15";
const SAFARI_IPHONE =
  "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Mobile/15E148 Safari/604.1";
const ANDROID_STOCK =
  "Mozilla/5.0 (Linux; U; Android 4.0.3; en-us) AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 Mobile Safari/534.30";

describe("detectBrowser and detectOperatingSystem", () => {
  it.each([
    [EDGE_WINDOWS, "Microsoft Edge", "120.0.2210.91", "Windows 10/11"],
    ["Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/120.0 Mobile Safari/537.36 EdgA/120.0.2210.84", "Microsoft Edge", "120.0.2210.84", "Android 14"],
    ["Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 Chrome/109.0 Safari/537.36 Edge/18.19045", "Microsoft Edge", "18.19045", "Windows 7"],
    ["Mozilla/5.0 (Windows NT 6.3; Win64) AppleWebKit/537.36 Chrome/120.0.0.0 Safari/537.36 OPR/106.0.0.0", "Opera", "106.0.0.0", "Windows 8.1"],
    [CHROME_LINUX, "Google Chrome", "126.0.6478.126", "Linux"],
    ["Mozilla/5.0 (Windows NT 6.2; rv:115.0) Gecko/20100101 Firefox/115.0", "Mozilla Firefox", "115.0", "Windows 8"],
    ["Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0", "Mozilla Firefox", "128.0", "Linux"],
    [WEBKITGTK, "WebKitGTK", "605.1.15", "Linux"],
    ["Mozilla/5.0 (X11; Fedora; Linux aarch64) AppleWebKit/612.1 (KHTML, like Gecko) Version/15.0 Safari/612.1 Epiphany/42", "WebKitGTK", "612.1", "Linux"],
    [SAFARI_MAC, "Safari", "605.1.15", "macOS 10.15.7"],
    [SAFARI_IPHONE, "Safari", "604.1", "iOS 17.1.2"],
    [ANDROID_STOCK, "Safari", "534.30", "Android 4.0.3"],
    [CHROMIUM_LINUX, "Safari", "537.36", "Linux"],
    ["Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 5.1)", "Internet Explorer", "8.0", "Windows"],
    ["Mozilla/5.0 (Windows NT 10.0; Trident/7.0; rv:11.0) like Gecko", "Internet Explorer", "11.0", "Windows 10/11"],
    ["Mozilla/5.0 (Macintosh; PPC Mac OS) Something", "Unknown", "Unknown", "macOS"],
    ["Mozilla/5.0 (X11; CrOS x86_64 14541.0.0) AppleWebKit/537.36 Chrome/120.0 Safari/537.36", "Google Chrome", "120.0", "Chrome OS"],
    ["", "Unknown", "Unknown", "Unknown"],
  ])("%s", (userAgent, name, version, system) => {
    expect(detectBrowser(userAgent)).toEqual({ name, version });
    expect(detectOperatingSystem(userAgent)).toBe(system);
  });
});

const SNAPSHOT: PlatformSnapshot = {
  userAgent: EDGE_WINDOWS,
  vendor: "Google Inc.",
  cookiesEnabled: true,
  online: false,
  doNotTrack: "1",
  platform: "Win32",
  cpuCores: 8,
  deviceMemory: 0.5,
  timeZone: "Europe/Paris",
  language: "fr-FR",
  languages: ["fr-FR", "en-US"],
  screenWidth: 1920,
  screenHeight: 1080,
  colorDepth: 24,
  devicePixelRatio: 1.25,
  touch: false,
  maxTouchPoints: 0,
};

describe("browserInfoText", () => {
  it("lists every section and item in order", () => {
    expect(browserInfoText(browserInfoSections(SNAPSHOT))).toBe(
      [
        "Browser",
        "  Browser: Microsoft Edge 120.0.2210.91",
        `  User Agent: ${EDGE_WINDOWS}`,
        "  Vendor: Google Inc.",
        "  Cookies Enabled: Yes ✅",
        "  Online Status: Offline ❌",
        "  Do Not Track: 1",
        "",
        "System",
        "  Operating System: Windows 10/11",
        "  Platform: Win32",
        "  CPU Cores: 8",
        "  Device Memory: 0.5 GB",
        "  Timezone: Europe/Paris",
        "",
        "Language",
        "  Primary Language: fr-FR",
        "  All Languages: fr-FR, en-US",
        "",
        "Display",
        "  Screen Resolution: 1920 × 1080",
        "  Color Depth: 24-bit",
        "  Device Pixel Ratio: 1.25x",
        "",
        "Input",
        "  Touch Support: No ❌",
        "  Max Touch Points: 0",
      ].join("\n"),
    );
  });

  it("shows the fallbacks for missing platform values", () => {
    const sections = browserInfoSections({
      ...SNAPSHOT,
      vendor: "",
      doNotTrack: null,
      platform: "",
      cpuCores: 0,
      deviceMemory: undefined,
      languages: [],
      devicePixelRatio: undefined,
      touch: true,
      maxTouchPoints: undefined,
    });
    const value = (label: string) => sections.flatMap((section) => section.items).find((item) => item.label === label)?.value;
    expect(
      ["Vendor", "Do Not Track", "Platform", "CPU Cores", "Device Memory", "All Languages", "Device Pixel Ratio", "Touch Support", "Max Touch Points"].map(value),
    ).toEqual(["N/A", "unspecified", "Unknown", "N/A", "N/A", "fr-FR", "1x", "Yes ✅", "0"]);
    expect(sections.map((section) => `${section.icon} ${section.title}`)).toEqual(["🌐 Browser", "💻 System", "🗣️ Language", "🖥️ Display", "👆 Input"]);
  });
});
