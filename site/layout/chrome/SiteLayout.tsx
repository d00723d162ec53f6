import { useCallback, useRef, useState, type ReactNode } from "react";
import { useLocation } from "react-router";
import { DropAnywhere } from "../openFiles/DropAnywhere";
import { CopyToast } from "./CopyToast";
import { NavigationDrawer } from "./NavigationDrawer";
import { SiteFooter } from "./SiteFooter";
import { SiteHeader } from "./SiteHeader";

/** Everything around a page's content: header, navigation drawer, footer and the copy toast. */
export function SiteLayout({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  const [drawerOpen, setDrawerOpen] = useState(false);
  const [drawerPath, setDrawerPath] = useState(pathname);
  if (drawerPath !== pathname) {
    // Any change of path closes the drawer, decided while rendering the new page.
    setDrawerPath(pathname);
    setDrawerOpen(false);
  }
  const menuButton = useRef<HTMLButtonElement>(null);
  const openDrawer = useCallback(() => setDrawerOpen(true), []);
  const closeDrawer = useCallback(() => setDrawerOpen(false), []);

  return (
    <>
      <div className="site-page" inert={drawerOpen}>
        <SiteHeader pathname={pathname} drawerOpen={drawerOpen} onOpenDrawer={openDrawer} menuButton={menuButton} />
        <main className="site-main">{children}</main>
        <SiteFooter />
      </div>
      <NavigationDrawer open={drawerOpen} onClose={closeDrawer} pathname={pathname} opener={menuButton} />
      <CopyToast />
      <DropAnywhere />
    </>
  );
}
