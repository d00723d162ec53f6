import type { ReactNode } from "react";

export function SiteLayout({ children }: { children: ReactNode }) {
  return <main className="site-main">{children}</main>;
}
