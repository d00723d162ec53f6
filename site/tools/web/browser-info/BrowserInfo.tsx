import { useEffect, useState } from "react";
import { CopyButton, ResultGrid, ResultItem, ToolSection } from "../../../frame/widgets";
import { browserInfoSections, browserInfoText, type InfoSection, type PlatformSnapshot } from "./browserInfo";
import "../web.css";

interface NavigatorExtras {
  readonly deviceMemory?: number;
}

function readPlatform(): PlatformSnapshot {
  const { navigator, screen } = window;
  return {
    userAgent: navigator.userAgent,
    vendor: navigator.vendor,
    cookiesEnabled: navigator.cookieEnabled,
    online: navigator.onLine,
    doNotTrack: navigator.doNotTrack,
    platform: navigator.platform,
    cpuCores: navigator.hardwareConcurrency,
    deviceMemory: (navigator as Navigator & NavigatorExtras).deviceMemory,
    timeZone: Intl.DateTimeFormat().resolvedOptions().timeZone,
    language: navigator.language,
    languages: navigator.languages,
    screenWidth: screen.width,
    screenHeight: screen.height,
    colorDepth: screen.colorDepth,
    devicePixelRatio: window.devicePixelRatio,
    touch: "ontouchstart" in window || navigator.maxTouchPoints > 0,
    maxTouchPoints: navigator.maxTouchPoints,
  };
}

export default function BrowserInfo() {
  // Read once the page runs in the browser (the pre-rendered page has no platform to read).
  const [sections, setSections] = useState<InfoSection[]>();
  useEffect(() => setSections(browserInfoSections(readPlatform())), []);
  if (sections === undefined) return <div className="tool-stack" />;

  return (
    <div className="tool-stack">
      {sections.map((section) => (
        <ToolSection key={section.title} label={`${section.icon} ${section.title}`}>
          <ResultGrid className="web-info-grid">
            {section.items.map((item) => (
              <ResultItem
                key={item.label}
                label={item.label}
                className={item.label === "User Agent" ? "web-info-wide web-info-small" : undefined}
              >
                {item.value}
              </ResultItem>
            ))}
          </ResultGrid>
        </ToolSection>
      ))}
      <CopyButton primary showCopied text={browserInfoText(sections)} copiedLabel="✓ Copied All Info!">
        Copy All Info
      </CopyButton>
    </div>
  );
}
