// Browser and system read-out: detection from the user-agent text and the snapshot's sections.

export interface BrowserIdentity {
  readonly name: string;
  readonly version: string;
}

interface BrowserRule {
  readonly pattern: RegExp;
  readonly name: string;
  readonly applies?: (userAgent: string) => boolean;
}

// The app's own window is WebKitGTK, whose user agent also claims Safari; a WebKit user agent naming
// no Chromium browser, on Linux and not on an Apple or Android system, is that engine.
const isWebKitOnLinux = (userAgent: string) =>
  !/chrome|chromium|edg/i.test(userAgent) &&
  /linux/i.test(userAgent) &&
  !/android|mac os|iphone|ipad|ipod/i.test(userAgent);

// First match wins; the version is the run of digits and dots after the token.
const BROWSER_RULES: readonly BrowserRule[] = [
  { pattern: /(?:edg|edge|edga|edgios)\/([\d.]+)/i, name: "Microsoft Edge" },
  { pattern: /opr\/([\d.]+)/i, name: "Opera" },
  { pattern: /chrome\/([\d.]+)/i, name: "Google Chrome" },
  { pattern: /firefox\/([\d.]+)/i, name: "Mozilla Firefox" },
  { pattern: /applewebkit\/([\d.]+)/i, name: "WebKitGTK", applies: isWebKitOnLinux },
  { pattern: /safari\/([\d.]+)/i, name: "Safari" },
  { pattern: /msie ([\d.]+)/i, name: "Internet Explorer" },
  { pattern: /trident\/.*rv:([\d.]+)/i, name: "Internet Explorer" },
];

export function detectBrowser(userAgent: string): BrowserIdentity {
  for (const rule of BROWSER_RULES) {
    const match = rule.pattern.exec(userAgent);
    if (match && (rule.applies?.(userAgent) ?? true)) return { name: rule.name, version: match[1]! };
  }
  return { name: "Unknown", version: "Unknown" };
}

type OsRule = readonly [RegExp, (match: RegExpExecArray) => string];

const dotted = (version: string) => version.replace(/_/g, ".");

// First match wins. iPhone user agents say "like Mac OS X" too, so iOS is looked for before macOS.
const OS_RULES: readonly OsRule[] = [
  [/windows nt 10/i, () => "Windows 10/11"],
  [/windows nt 6\.3/i, () => "Windows 8.1"],
  [/windows nt 6\.2/i, () => "Windows 8"],
  [/windows nt 6\.1/i, () => "Windows 7"],
  [/windows/i, () => "Windows"],
  [/iphone os ([\d_.]+)/i, (match) => `iOS ${dotted(match[1]!)}`],
  [/mac os x ([\d_.]+)/i, (match) => `macOS ${dotted(match[1]!)}`],
  [/mac os/i, () => "macOS"],
  [/android ([\d.]+)/i, (match) => `Android ${match[1]!}`],
  [/linux/i, () => "Linux"],
  [/cros/i, () => "Chrome OS"],
];

export function detectOperatingSystem(userAgent: string): string {
  for (const [pattern, name] of OS_RULES) {
    const match = pattern.exec(userAgent);
    if (match) return name(match);
  }
  return "Unknown";
}

/** What the page reads from the platform once, when it opens; absent values are undefined. */
export interface PlatformSnapshot {
  readonly userAgent: string;
  readonly vendor?: string;
  readonly cookiesEnabled: boolean;
  readonly online: boolean;
  readonly doNotTrack?: string | null;
  readonly platform?: string;
  readonly cpuCores?: number;
  readonly deviceMemory?: number;
  readonly timeZone: string;
  readonly language: string;
  readonly languages?: readonly string[];
  readonly screenWidth: number;
  readonly screenHeight: number;
  readonly colorDepth: number;
  readonly devicePixelRatio?: number;
  readonly touch: boolean;
  readonly maxTouchPoints?: number;
}

export interface InfoItem {
  readonly label: string;
  readonly value: string;
}

export interface InfoSection {
  readonly icon: string;
  readonly title: string;
  readonly items: readonly InfoItem[];
}

const yesNo = (flag: boolean) => (flag ? "Yes ✅" : "No ❌");
const presentText = (text: string | null | undefined, fallback: string) => (text ? text : fallback);

export function browserInfoSections(snapshot: PlatformSnapshot): InfoSection[] {
  const browser = detectBrowser(snapshot.userAgent);
  return [
    {
      icon: "🌐",
      title: "Browser",
      items: [
        { label: "Browser", value: `${browser.name} ${browser.version}` },
        { label: "User Agent", value: snapshot.userAgent },
        { label: "Vendor", value: presentText(snapshot.vendor, "N/A") },
        { label: "Cookies Enabled", value: yesNo(snapshot.cookiesEnabled) },
        { label: "Online Status", value: snapshot.online ? "Online ✅" : "Offline ❌" },
        { label: "Do Not Track", value: presentText(snapshot.doNotTrack, "unspecified") },
      ],
    },
    {
      icon: "💻",
      title: "System",
      items: [
        { label: "Operating System", value: detectOperatingSystem(snapshot.userAgent) },
        { label: "Platform", value: presentText(snapshot.platform, "Unknown") },
        { label: "CPU Cores", value: snapshot.cpuCores ? String(snapshot.cpuCores) : "N/A" },
        { label: "Device Memory", value: snapshot.deviceMemory ? `${snapshot.deviceMemory} GB` : "N/A" },
        { label: "Timezone", value: snapshot.timeZone },
      ],
    },
    {
      icon: "🗣️",
      title: "Language",
      items: [
        { label: "Primary Language", value: snapshot.language },
        {
          label: "All Languages",
          value: snapshot.languages?.length ? snapshot.languages.join(", ") : snapshot.language,
        },
      ],
    },
    {
      icon: "🖥️",
      title: "Display",
      items: [
        { label: "Screen Resolution", value: `${snapshot.screenWidth} × ${snapshot.screenHeight}` },
        { label: "Color Depth", value: `${snapshot.colorDepth}-bit` },
        { label: "Device Pixel Ratio", value: `${snapshot.devicePixelRatio || 1}x` },
      ],
    },
    {
      icon: "👆",
      title: "Input",
      items: [
        { label: "Touch Support", value: yesNo(snapshot.touch) },
        { label: "Max Touch Points", value: String(snapshot.maxTouchPoints ?? 0) },
      ],
    },
  ];
}

/** The "Copy All Info" text: each section's title, then "  label: value" lines; an empty line between sections. */
export function browserInfoText(sections: readonly InfoSection[]): string {
  return sections
    .map((section) => [section.title, ...section.items.map((item) => `  ${item.label}: ${item.value}`)].join("\n"))
    .join("\n\n");
}
