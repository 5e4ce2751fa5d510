#include "controls/window_actions.h"

#include <algorithm>
#include <utility>

#include "bitmap/rect_ops.h"

TWindowAction FrameReleaseAction(bool left, bool doubleClick, TteWindowHitTest pressed,
                                 TteWindowHitTest released, TTeBorderIcons icons,
                                 TTeWindowState state) {
  if (!left) return released == kwhtCaption ? TWindowAction::SysMenu : TWindowAction::None;
  if (doubleClick) {
    if (released == kwhtCaption && icons.Contains(kbiMaximize)) {
      return state == kwsMinimized ? TWindowAction::Restore : TWindowAction::Maximize;
    }
    return released == kwhtSysMenu ? TWindowAction::Close : TWindowAction::None;
  }
  // A press that ends on another button (or off the one pressed) does nothing.
  if (released != pressed) return TWindowAction::None;
  switch (released) {
    case kwhtCloseButton: return TWindowAction::Close;
    case kwhtHelpButton: return TWindowAction::Help;
    case kwhtMinButton: return TWindowAction::Minimize;
    case kwhtMaxButton: return TWindowAction::Maximize;
    case kwhtRollButton: return TWindowAction::Rollup;
    case kwhtTrayButton: return TWindowAction::MinToTray;
    case kwhtSysMenu: return TWindowAction::SysMenu;
    default: return TWindowAction::None;
  }
}

template <typename Steps>
TWindowReaction TWindowStateMachine::Run(const TRect& bounds, Steps steps) {
  bounds_ = bounds;
  ask_.reset();
  steps();
  // Whatever the form does before it answers is a step of its own.
  restoring_ = false;
  return {std::exchange(ops_, {}), std::exchange(ask_, std::nullopt)};
}

void TWindowStateMachine::Ask(TWindowAction action, TWindowAsk ask) {
  ask_ = TWindowQuestion{.Action = action, .Ask = ask};
}

bool TWindowStateMachine::Asking(const TWindowResume& then) {
  if (!ask_) return false;
  ask_->Then.push_back(then);
  return true;
}

TWindowReaction TWindowStateMachine::Answer(const TWindowQuestion& question, bool goOn,
                                            const TRect& bounds) {
  return Run(bounds, [&] {
    restoring_ = std::ranges::any_of(question.Then, [](const TWindowResume& then) {
      return then.Kind == TWindowResume::TKind::ReturnToPrevious;
    });
    Answered(question, goOn);
    for (auto then = question.Then.begin(); then != question.Then.end(); ++then) {
      if (ask_) {
        // Asked again: the steps still waiting come after the new ones.
        ask_->Then.insert(ask_->Then.end(), then, question.Then.end());
        return;
      }
      Resume(*then);
    }
  });
}

void TWindowStateMachine::Answered(const TWindowQuestion& question, bool goOn) {
  if (!goOn) return;
  switch (question.Action) {
    case TWindowAction::Close: CloseAllowed(); break;
    case TWindowAction::Maximize: MaximizeAllowed(); break;
    case TWindowAction::Minimize: MinimizeAllowed(); break;
    case TWindowAction::Rollup: RollupAllowed(); break;
    case TWindowAction::MinToTray:
      if (question.Ask == TWindowAsk::TrayQuery) {
        Ask(TWindowAction::MinToTray);
      } else {
        MinToTrayAllowed();
      }
      break;
    default: break;
  }
}

void TWindowStateMachine::Resume(const TWindowResume& then) {
  switch (then.Kind) {
    case TWindowResume::TKind::ReturnToPrevious: ReturnedToPrevious(then.Leaving); break;
    case TWindowResume::TKind::KeepRestoreBounds: restore_ = then.Kept; break;
    case TWindowResume::TKind::EndRollDown: previous_ = kwsNormal; break;
    case TWindowResume::TKind::EndStartAction: startingAction_ = false; break;
    case TWindowResume::TKind::RepaintFrame: Emit(TWindowOpKind::RepaintFrame); break;
  }
}

TWindowReaction TWindowStateMachine::Perform(TWindowAction action, const TRect& bounds) {
  return Run(bounds, [&] { Act(action); });
}

TWindowReaction TWindowStateMachine::SetWindowState(TTeWindowState value, bool loading,
                                                           const TRect& bounds) {
  return Run(bounds, [&] {
    if (Facts.Designing) {
      state_ = value;
    } else if (loading) {
      pending_ = value;
    } else if (value != state_) {
      // The same state again must not toggle the window back.
      switch (value) {
        case kwsNormal: Act(TWindowAction::Restore); break;
        case kwsMaximized: Act(TWindowAction::Maximize); break;
        case kwsMinimized: Act(TWindowAction::Minimize); break;
        case kwsRollup: Act(TWindowAction::Rollup); break;
        case kwsTray: Act(TWindowAction::MinToTray); break;
      }
    }
  });
}

TWindowReaction TWindowStateMachine::Loaded(const TRect& bounds) {
  return Run(bounds, [&] {
    if (Facts.Designing || pending_ == kwsNormal) return;
    restore_ = bounds_;
    if (pending_ != kwsRollup) {
      // Shown out of sight until the action puts it in place.
      const int below = MonitorOf(bounds_, Surroundings.Monitors).Monitor.Bottom;
      ops_.push_back({.Kind = TWindowOpKind::ShowBelowScreen,
                      .Bounds = te::Offset(bounds_, 0, below - bounds_.Top)});
    }
    ops_.push_back({.Kind = TWindowOpKind::PostStartAction, .State = pending_});
  });
}

std::optional<TTeWindowState> StartActionState(std::uintmax_t number) {
  if (number > kwsTray) return std::nullopt;
  return static_cast<TTeWindowState>(number);
}

TWindowReaction TWindowStateMachine::StartAction(TTeWindowState state, const TRect& bounds) {
  return Run(bounds, [&] {
    if (startingAction_) return;
    startingAction_ = true;
    switch (state) {
      case kwsMaximized: Act(TWindowAction::Maximize); break;
      case kwsMinimized: Act(TWindowAction::Minimize); break;
      case kwsRollup: Act(TWindowAction::Rollup); break;
      case kwsTray: Act(TWindowAction::MinToTray); break;
      case kwsNormal: break;
    }
    if (!Asking({.Kind = TWindowResume::TKind::EndStartAction})) startingAction_ = false;
  });
}

TWindowReaction TWindowStateMachine::SystemMinimize(const TRect& bounds) {
  return Run(bounds, [&] {
    // Already minimized (our own SC_MINIMIZE coming back) or in the tray,
    // the system's minimizing is no new action: it must not toggle the
    // window back to normal.
    if (state_ == kwsMinimized || state_ == kwsTray) return;
    Act(TWindowAction::Minimize);
  });
}

TWindowReaction TWindowStateMachine::SystemRestore(const TRect& bounds) {
  return Run(bounds, [&] {
    systemRestoring_ = true;
    Act(TWindowAction::Restore);
    systemRestoring_ = false;
  });
}

TWindowReaction TWindowStateMachine::ApplicationMinimized(const TRect& bounds) {
  return Run(bounds, [&] {
    if (Facts.MinimizeApplication && state_ != kwsMinimized && state_ != kwsTray) {
      Act(TWindowAction::Minimize);
    }
  });
}

TWindowReaction TWindowStateMachine::ApplicationRestored(const TRect& bounds) {
  return Run(bounds, [&] {
    if (Facts.MinimizeApplication && state_ == kwsMinimized) {
      applicationRestoring_ = true;
      Act(TWindowAction::Restore);
      applicationRestoring_ = false;
      const TWindowResume repaint{.Kind = TWindowResume::TKind::RepaintFrame};
      if (!Asking(repaint)) Resume(repaint);
    }
  });
}

TWindowReaction TWindowStateMachine::Closed(TCloseAction action, bool mainForm,
                                                   const TRect& bounds) {
  return Run(bounds, [&] {
    if (action == caNone) return;
    if (mainForm) {
      Emit(TWindowOpKind::TerminateApplication);
      return;
    }
    switch (action) {
      case caHide: Emit(TWindowOpKind::HideClosedForm); break;
      case caMinimize: Act(TWindowAction::Minimize); break;
      case caFree: Emit(TWindowOpKind::FreeForm); break;
      case caNone: break;
    }
  });
}

void TWindowStateMachine::Act(TWindowAction action) {
  switch (action) {
    case TWindowAction::None: return;
    case TWindowAction::Close: Close(); return;
    case TWindowAction::Help:
      if (!Facts.Designing) Emit(TWindowOpKind::ContextHelp);
      return;
    default: break;
  }
  Emit(TWindowOpKind::ResetHotCode);
  switch (action) {
    case TWindowAction::Restore: Restore(); break;
    case TWindowAction::Maximize: Maximize(); break;
    case TWindowAction::Minimize: Minimize(); break;
    case TWindowAction::Rollup: Rollup(); break;
    case TWindowAction::MinToTray: MinToTray(); break;
    case TWindowAction::SysMenu:
      if (!Facts.Designing) Emit(TWindowOpKind::ShowSystemMenu);
      break;
    default: break;
  }
}

void TWindowStateMachine::Move(const TRect& rect) {
  ops_.push_back({.Kind = TWindowOpKind::MoveWindow, .Bounds = rect});
  bounds_ = LimitSize(rect, state_, Surroundings);
}

void TWindowStateMachine::SaveRestoreBounds(bool evenIfPending) {
  if (state_ == kwsNormal && (pending_ == kwsNormal || evenIfPending)) restore_ = bounds_;
}

void TWindowStateMachine::Close() { Ask(TWindowAction::Close); }

void TWindowStateMachine::CloseAllowed() {
  if (!Facts.HasForm) return;
  if (Facts.Designing) {
    Emit(TWindowOpKind::DesignClose);
  } else if (Facts.Modal) {
    Emit(TWindowOpKind::CancelModal);
  } else {
    Emit(TWindowOpKind::QueryClose);
  }
}

void TWindowStateMachine::Maximize() {
  if (state_ == kwsMaximized) {
    Restore();
    return;
  }
  Ask(TWindowAction::Maximize);
}

void TWindowStateMachine::MaximizeAllowed() {
  BringBack();
  if (state_ == kwsRollup && rolledFromNormal_) {
    // Moved while rolled up, the window is to come back where it now
    // stands, as a roll-down would bring it.
    restore_ = te::Offset(restore_, bounds_.Left - rolledAt_.Left, bounds_.Top - rolledAt_.Top);
  }
  SaveRestoreBounds();
  previous_ = std::exchange(state_, kwsMaximized);
  Move(GetMaximizedRect(bounds_, Surroundings));
  Emit(TWindowOpKind::InvalidateForm);
  Emit(TWindowOpKind::RepaintFrame);
  pending_ = kwsNormal;
}

void TWindowStateMachine::Minimize() {
  if (!Facts.HasForm || (Facts.Modal && !Facts.MinimizeApplication) || Facts.Designing) return;
  Ask(TWindowAction::Minimize);
}

void TWindowStateMachine::MinimizeAllowed() {
  if (state_ == kwsMinimized) {
    Restore();
    return;
  }
  BringBack();
  SaveRestoreBounds();
  previous_ = std::exchange(state_, kwsMinimized);
  if (!Facts.HasOwnerWindow) {
    minimizedBy_ = TMinimizedBy::System;
    Emit(TWindowOpKind::PostMinimizeCommand);
  } else if (Facts.MinimizeApplication) {
    minimizedBy_ = TMinimizedBy::Application;
    Emit(TWindowOpKind::MinimizeApplication);
  } else {
    minimizedBy_ = TMinimizedBy::Move;
    Move(GetMinimizedRect(bounds_, Surroundings));
  }
  pending_ = kwsNormal;
}

void TWindowStateMachine::Rollup() {
  if (!Facts.Designing) Ask(TWindowAction::Rollup);
}

void TWindowStateMachine::RollupAllowed() {
  if (state_ == kwsRollup) {
    Restore();
    return;
  }
  BringBack();
  // A roll-up read with the form is applied where the window stands, so
  // its bounds are the ones to restore even then.
  SaveRestoreBounds(true);
  // Rolled up again on the way back from minimized or the tray, it is the
  // same roll-up as before.
  if (!restoring_) rolledFromNormal_ = state_ == kwsNormal;
  previous_ = std::exchange(state_, kwsRollup);
  Move(GetRollupRect(bounds_, Surroundings));
  rolledAt_ = bounds_;
  pending_ = kwsNormal;
}

void TWindowStateMachine::MinToTray() {
  // The window may keep itself out of the tray; OnMinToTray is asked after.
  if (!Facts.Designing && !Facts.Modal) Ask(TWindowAction::MinToTray, TWindowAsk::TrayQuery);
}

void TWindowStateMachine::MinToTrayAllowed() {
  if (state_ == kwsTray) {
    Restore();
    return;
  }
  SaveRestoreBounds();
  previous_ = std::exchange(state_, kwsTray);
  std::wstring tip;
  if (Facts.MinimizeApplication) {
    tip = Facts.ApplicationTitle.substr(0, kTrayTipLength);
    Emit(TWindowOpKind::MinimizeApplication);
    Emit(TWindowOpKind::HideApplicationWindow);
  } else {
    tip = Facts.Caption.substr(0, kTrayTipLength);
    Emit(TWindowOpKind::HideForm);
  }
  ops_.push_back({.Kind = TWindowOpKind::AddTrayIcon, .Text = std::move(tip)});
  pending_ = kwsNormal;
}

void TWindowStateMachine::Restore() {
  switch (state_) {
    case kwsNormal:
      // Nothing to restore: moving to the bounds kept from the last time
      // the window left the normal state would throw away where it has
      // been put since.
      return;
    case kwsMaximized:
      // Maximized straight from minimized, the window restores to normal
      // like any other: going through normal back to maximized would leave
      // the restore button doing nothing.
      if (previous_ == kwsRollup) {
        state_ = kwsNormal;
        Move(restore_);
        Rollup();
      } else {
        previous_ = kwsMaximized;
        state_ = kwsNormal;
        Move(restore_);
        if (Facts.Shadow) {
          Emit(TWindowOpKind::InvalidateForm);
          Emit(TWindowOpKind::RepaintFrame);
        }
      }
      return;
    case kwsMinimized:
      RestoreFromMinimized();
      return;
    case kwsRollup:
      if (te::Width(GetMaximizedRect(bounds_, Surroundings)) == te::Width(bounds_) ||
          previous_ == kwsMaximized) {
        Maximize();
        const TWindowResume end{.Kind = TWindowResume::TKind::EndRollDown};
        if (!Asking(end)) Resume(end);
        return;
      }
      // Unrolled where the rolled window stands now.
      state_ = kwsNormal;
      restore_ = te::Offset(restore_, bounds_.Left - restore_.Left, bounds_.Top - restore_.Top);
      Move(restore_);
      return;
    case kwsTray:
      RestoreFromTray();
      return;
  }
}

void TWindowStateMachine::RestoreFromMinimized() {
  ShowMinimized();
  ReturnToPrevious(kwsMinimized);
}

void TWindowStateMachine::RestoreFromTray() {
  const TWindowResume keep{.Kind = TWindowResume::TKind::KeepRestoreBounds, .Kept = restore_};
  ShowFromTray();
  ReturnToPrevious(kwsTray);
  if (!Asking(keep)) Resume(keep);
}

void TWindowStateMachine::ReturnToPrevious(TTeWindowState leaving) {
  restoring_ = true;
  if (previous_ == kwsMaximized) {
    Maximize();
  } else if (previous_ == kwsRollup) {
    Rollup();
  }
  if (!Asking({.Kind = TWindowResume::TKind::ReturnToPrevious, .Leaving = leaving})) ReturnedToPrevious(leaving);
}

void TWindowStateMachine::ReturnedToPrevious(TTeWindowState leaving) {
  restoring_ = false;
  // Straight back to normal also when the maximize or roll-up was refused:
  // the window is showing again.
  if (state_ == leaving) {
    state_ = kwsNormal;
    Move(restore_);
  }
  previous_ = kwsNormal;
}

void TWindowStateMachine::ShowFromTray() {
  if (Facts.MinimizeApplication) {
    Emit(TWindowOpKind::RestoreApplication);
    Emit(TWindowOpKind::ShowApplicationWindow);
  } else {
    Emit(TWindowOpKind::ShowForm);
  }
  Emit(TWindowOpKind::RemoveTrayIcon);
}

void TWindowStateMachine::ShowMinimized() {
  // The application's or the system's own restore is showing the window
  // already; any other restore has to show it.
  if (minimizedBy_ == TMinimizedBy::Application && !applicationRestoring_) {
    Emit(TWindowOpKind::RestoreApplication);
  } else if (minimizedBy_ == TMinimizedBy::System && !systemRestoring_) {
    Emit(TWindowOpKind::ShowForm);
  }
}

void TWindowStateMachine::BringBack() {
  // An action that moves a hidden window shows it first, so that it is not
  // left hidden in a state that says it shows.
  if (restoring_) return;
  if (state_ == kwsTray) ShowFromTray();
  if (state_ == kwsMinimized) ShowMinimized();
}
