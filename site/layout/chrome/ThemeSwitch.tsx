import { otherTheme } from "../state/theme";
import { useTheme } from "../state/ThemeProvider";
import { MoonIcon, SunIcon } from "./icons";

export function ThemeSwitch() {
  const { theme, toggleTheme } = useTheme();
  const label = `Switch to ${otherTheme(theme)} mode`;
  // Both icons are drawn and the style sheet shows the one for the document's theme, so the
  // pre-rendered page shows the right one before the scripts run.
  return (
    <button type="button" className="header-icon-button theme-switch" aria-label={label} title={label} onClick={toggleTheme}>
      <SunIcon className="theme-switch-sun" />
      <MoonIcon className="theme-switch-moon" />
    </button>
  );
}
