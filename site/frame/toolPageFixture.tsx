import type { ReactElement } from "react";
import { MemoryRouter, Route, Routes } from "react-router";
import { SidebarProvider } from "../layout/state/SidebarProvider";
import ToolPage from "./ToolPage";

export function toolPageAt(path: string): ReactElement {
  return (
    <SidebarProvider>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path=":category/:tool" element={<ToolPage />} />
        </Routes>
      </MemoryRouter>
    </SidebarProvider>
  );
}
