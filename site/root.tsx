import type { ReactNode } from "react";
import { Links, Meta, Outlet, Scripts, ScrollRestoration, useLocation, type LinksFunction, type MetaFunction } from "react-router";
import { withoutTrailingSlash } from "./catalogue/paths";
import { CategoryColorStyle } from "./layout/CategoryColorStyle";
import { documentTitle } from "./layout/documentTitle";
import { prerenderedPathAttribute } from "./layout/prerenderedPath";
import "./layout/site.css";

export const meta: MetaFunction = ({ location }) => [{ title: documentTitle(location.pathname) }];

export const links: LinksFunction = () => [
  { rel: "icon", type: "image/png", href: "/icon.png" },
  { rel: "apple-touch-icon", href: "/icon-192.png" },
];

export function Layout({ children }: { children: ReactNode }) {
  const { pathname } = useLocation();
  const documentAttributes = { [prerenderedPathAttribute]: withoutTrailingSlash(pathname) };
  return (
    <html lang="en" {...documentAttributes}>
      <head>
        <meta charSet="utf-8" />
        <meta name="viewport" content="width=device-width, initial-scale=1" />
        <Meta />
        <Links />
        <CategoryColorStyle />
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
    <main>
      <Outlet />
    </main>
  );
}
