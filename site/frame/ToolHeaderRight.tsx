import { createContext, useContext, type ReactNode } from "react";
import { createPortal } from "react-dom";

const HeaderRightSlotContext = createContext<HTMLElement | null>(null);

/** Given by the tool frame: the element at the right of the title that `ToolHeaderRight` fills. */
export const HeaderRightSlotProvider = HeaderRightSlotContext.Provider;

/**
 * Puts a workspace's content at the right of the tool's title, where the frame's `headerRight`
 * goes; the content stays part of the workspace, so it can use the workspace's state.
 *
 * It is portalled into the frame's header once the page is live: pre-rendered HTML and the
 * hydrating render leave the slot empty (so they match), and the content appears right after.
 * Outside a tool frame it renders nothing.
 */
export function ToolHeaderRight({ children }: { children: ReactNode }) {
  const slot = useContext(HeaderRightSlotContext);
  return slot ? createPortal(children, slot) : null;
}
