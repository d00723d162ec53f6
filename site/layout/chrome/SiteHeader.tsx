import type { RefObject } from "react";
import { useNavigate } from "react-router";
import { SearchBox } from "../search/SearchBox";
import { useSidebar } from "../state/SidebarProvider";
import { CategoryBar } from "./CategoryBar";
import { BackIcon, MenuIcon, SidebarIcon } from "./icons";
import { navigationDrawerId } from "./NavigationDrawer";
import { headerButtonsFor } from "./navigationRules";
import { SiteLogo } from "./SiteLogo";
import { ThemeSwitch } from "./ThemeSwitch";

interface SiteHeaderProps {
  readonly pathname: string;
  readonly drawerOpen: boolean;
  readonly onOpenDrawer: () => void;
  readonly menuButton: RefObject<HTMLButtonElement | null>;
}

export function SiteHeader({ pathname, drawerOpen, onOpenDrawer, menuButton }: SiteHeaderProps) {
  const buttons = headerButtonsFor(pathname);
  const navigate = useNavigate();
  const sidebar = useSidebar();

  return (
    <header className="site-header">
      {buttons.back && (
        <button type="button" className="header-icon-button" aria-label="Go back" title="Go back" onClick={() => void navigate(-1)}>
          <BackIcon />
        </button>
      )}
      {buttons.sidebarToggle && (
        <button
          type="button"
          className="header-icon-button"
          aria-label="Toggle Sidebar"
          title="Toggle Sidebar"
          aria-expanded={sidebar.isOpen}
          onClick={sidebar.toggle}
        >
          <SidebarIcon />
        </button>
      )}
      <SiteLogo />
      <div className="site-header-search">
        <SearchBox />
      </div>
      <CategoryBar pathname={pathname} />
      <button
        ref={menuButton}
        type="button"
        className="header-icon-button menu-button"
        aria-label="Open navigation menu"
        title="Open navigation menu"
        aria-expanded={drawerOpen}
        aria-controls={navigationDrawerId}
        onClick={onOpenDrawer}
      >
        <MenuIcon />
      </button>
      <ThemeSwitch />
    </header>
  );
}
