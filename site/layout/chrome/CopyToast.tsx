import { useToast } from "../state/CopyProvider";
import { CheckIcon } from "./icons";

/** The copy confirmation; a new copy replaces the shown toast and plays its entrance again. */
export function CopyToast() {
  const toast = useToast();
  return (
    <div className="copy-toast-region" role="status">
      {toast && (
        <div key={toast.id} className="copy-toast">
          <CheckIcon />
          {toast.message}
        </div>
      )}
    </div>
  );
}
