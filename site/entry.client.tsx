import { StrictMode, startTransition } from "react";
import { createRoot, hydrateRoot } from "react-dom/client";
import { HydratedRouter } from "react-router/dom";
import { isPrerenderedFor, prerenderedPathAttribute } from "./layout/prerenderedPath";

const app = (
  <StrictMode>
    <HydratedRouter />
  </StrictMode>
);

startTransition(() => {
  const prerenderedPath = document.documentElement.getAttribute(prerenderedPathAttribute);
  if (isPrerenderedFor(prerenderedPath, window.location.pathname)) {
    hydrateRoot(document, app);
  } else {
    createRoot(document).render(app);
  }
});
