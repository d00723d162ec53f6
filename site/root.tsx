import type { ReactNode } from "react";
import { Links, Meta, Outlet, Scripts, ScrollRestoration, useLocation, type LinksFunction, type MetaFunction } from "react-router";
import { withoutTrailingSlash } from "./catalogue/paths";
import { SiteLayout } from "./layout/chrome/SiteLayout";
import { AnalyticsLoader } from "./layout/metadata/AnalyticsLoader";
import { pageMeta } from "./layout/metadata/pageMeta";
import { prerenderedPathAttribute } from "./layout/prerenderedPath";
import { CopyProvider } from "./layout/state/CopyProvider";
import { PreferencesProvider } from "./layout/state/PreferencesProvider";
import { SidebarProvider } from "./layout/state/SidebarProvider";
import { themeHeadScript } from "./layout/state/theme";
import { ThemeProvider } from "./layout/state/ThemeProvider";
import "./layout/site.css";

export const meta: MetaFunction = ({ location }) => pageMeta(location.pathname);

export const links: LinksFunction = () => [
  { rel: "icon", type: "image/png", href: "/icon.png" },
  { rel: "apple-touch-icon", href: "/icon-192.png" },
];

export function Layout({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  const documentAttributes = { [prerenderedPathAttribute]: withoutTrailingSlash(pathname) };
  // The head script sets data-theme before the first frame, so the element differs from the render on purpose.
  return (
    <html lang="en" {...documentAttributes} suppressHydrationWarning>
      <head>
        <meta charSet="utf-8" />
        <script dangerouslySetInnerHTML={{ __html: themeHeadScript }} />
        <meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=5" />
        <Meta />
        <Links />
      </head>
      <body>
        {children}
        <ScrollRestoration />
        <Scripts />
      </body>
    </html>
  );
}

export default function App() {
  return (
    <ThemeProvider>
      <PreferencesProvider>
        <SidebarProvider>
          <CopyProvider>
            <SiteLayout>
              <Outlet />
            </SiteLayout>
            <AnalyticsLoader />
          </CopyProvider>
        </SidebarProvider>
      </PreferencesProvider>
    </ThemeProvider>
  );
}
