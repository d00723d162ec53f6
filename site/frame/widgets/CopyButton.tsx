import { useEffect, useRef, useState } from "react";
import { useCopy } from "../../layout/state/CopyProvider";
import { PrimaryButton, SecondaryButton, type ButtonProps } from "./Buttons";

export const copiedCaption = "✓ Copied!";
export const copiedCaptionDuration = 2000;

type CopyButtonProps = Omit<ButtonProps, "onClick" | "busy" | "busyLabel"> & {
  /** What the button puts on the clipboard through the site's copy operation. */
  readonly text: string;
  /** Read "✓ Copied!" for 2,000 ms after a successful copy, until the text changes. */
  readonly showCopied?: boolean;
  /** A full-width primary button instead of a small secondary one. */
  readonly primary?: boolean;
  /** The confirming caption, "✓ Copied!" unless given. */
  readonly copiedLabel?: string;
};

/** A button that copies a text; its caption is "Copy" unless given. */
export function CopyButton({
  text,
  showCopied = false,
  primary = false,
  copiedLabel = copiedCaption,
  children = "Copy",
  ...props
}: CopyButtonProps) {
  const copyText = useCopy();
  const [confirmedText, setConfirmedText] = useState<string>();
  const confirmationTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  useEffect(() => () => clearTimeout(confirmationTimer.current), []);

  const copy = async () => {
    const copied = await copyText(text);
    if (!copied || !showCopied) return;
    setConfirmedText(text);
    clearTimeout(confirmationTimer.current);
    confirmationTimer.current = setTimeout(() => setConfirmedText(undefined), copiedCaptionDuration);
  };

  const Button = primary ? PrimaryButton : SecondaryButton;
  return (
    <Button {...props} onClick={() => void copy()}>
      {confirmedText === text ? copiedLabel : children}
    </Button>
  );
}
